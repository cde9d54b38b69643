<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>锐化</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>细节</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>重置所有调整滑块。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Create new album</source>
        <translation>创建新相册</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>隐私：</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>相册名称：</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>输入相册名称</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>相册描述：</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>输入描述文字</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>AppStoreFeedbackWidget</name>
    <message>
        <source>Please rate our app in the AppStore</source>
        <translation>请在 AppStore 中为我们的应用评分</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;这将重新启动应用程序。&lt;/b&gt;&lt;br&gt;是否继续？</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>自动增强照片</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>自动增强</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AutoRestorerWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Restoring a photo</source>
        <translation>修复照片</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>为照片上色</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>优化照片</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>修复</translation>
    </message>
</context>
<context>
    <name>BorderWidget</name>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BrushWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ButtonWithGif</name>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
</context>
<context>
    <name>CheckBoxEmu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>第一次使用？</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>试试我们精彩的示例照片！</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>上次编辑的文件：</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>编辑图像</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>魔法增强</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>删除照片</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>拼贴预设</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>间距：</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>圆角：</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>色板</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>当前颜色</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>您已完成导览，可以开始使用了</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多边形套索</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>设置图片</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>圆角半径：</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>粗细：</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>轮廓颜色</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>阴影颜色：</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>阴影角度：</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>模糊半径：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>阴影颜色</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>交换比例</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>DemoWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>功能说明</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>动画说明</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>跳过导览</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>自动降噪</translation>
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation>下载修复插件</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>正在下载修复插件</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>使用水平工具轻松拉直图像。在图像上单击并拖动，画出一条应为水平或垂直的线。随后图像将自动旋转并裁剪以适应参考线。</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;请定义仿制源点！&lt;/b&gt;&lt;br&gt;按住 %1 键并左键单击要仿制的区域。然后松开 %1 键，涂抹要擦除的区域。</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>按住 %1 键并左键单击要仿制的区域。然后松开 %1 键，涂抹要擦除的区域。</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>魔棒工具只需单击一次即可选中颜色相近的区域。使用容差控制单击时选中的颜色范围。</translation>
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation>重命名预设</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>删除预设</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
</context>
<context>
    <name>EffectPresetSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>添加新预设</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>将效果添加到收藏</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>应用效果</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>取消效果</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>随机效果</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;前景画笔&lt;/b&gt;&lt;br&gt;
使用前景画笔标记前景区域或对象。算法将根据您的选择检测前景与背景之间的边界。</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>画笔 (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;背景画笔&lt;/b&gt;&lt;br&gt;
使用背景画笔标记需要移除的背景区域。黄色边界以外的所有内容都将被擦除。</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>画笔 (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>平滑轮廓：</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;选区橡皮擦&lt;/b&gt;&lt;br&gt;
擦除前景或背景选区的部分内容。</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选区</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>例外</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;套索加&lt;/b&gt;&lt;br&gt;
使用套索添加区域。</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>套索 (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;套索减&lt;/b&gt;&lt;br&gt;
使用套索减去区域。</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>套索 (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>取消选择所有选中区域</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>重置选区</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>调整边缘</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>蒙版画笔</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;前景蒙版&lt;/b&gt;&lt;br&gt;
使用前景画笔标记前景区域或对象。算法将根据您的选择检测前景与背景之间的边界。</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>蒙版 (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;背景蒙版&lt;/b&gt;&lt;br&gt;
使用背景画笔标记需要移除的背景区域。黄色边界以外的所有内容都将被擦除。</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>蒙版 (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>画笔大小：</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>画笔平滑度：</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>优化边缘</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>优化边缘（魔法）</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>移除背景</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>使用透明背景</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>使用此颜色作为新背景：#FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>使用自定义颜色作为新背景：#929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>使用自定义颜色作为新背景：#000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;打开一个图像文件作为新背景。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>模糊边缘：</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>移动边缘：</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>适应背景：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundTooltip</name>
    <message>
        <source>How to use the brush:</source>
        <translation>如何使用画笔：</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>如何使用套索：</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>如何使用边缘优化：</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>如何使用背景移除：</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>选择工具</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>魔棒</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>仿制图章</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>仿制</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>色差：</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>模糊：</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>擦除选区</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>取消选择所有选中区域</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>重置选区</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>源距离</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>开始移除所选对象。</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>开始擦除</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>仿制图章：%1+单击设置复制源</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>lightButton</source>
        <translation>lightButton</translation>
    </message>
    <message>
        <source>%1 File Info</source>
        <translation>%1 的文件信息</translation>
    </message>
</context>
<context>
    <name>FileWatcherWidget</name>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>显示条带</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>显示/隐藏条带</translation>
    </message>
    <message>
        <source>del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>Gif</translation>
    </message>
</context>
<context>
    <name>GuideWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation>如何擦除和更换照片背景</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>download</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>随机背景</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>InfoTipWidgetBase</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation>要闭合套索路径，请将光标移到终点圆圈处</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation>感谢您选择 Zantro 软件！</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>我们为您准备了
特别折扣！</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>立即注册，第一时间获悉
我们的特别优惠和促销活动。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>您可以随时取消订阅。</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>注册即表示您同意接收我们的营销邮件，并同意 Zantro 按照我们的隐私政策使用您的个人数据。</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>阅读隐私政策</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> 关于产品</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> 检查更新…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> 首选项...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> 快捷键</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> 获取更多 Zantro 软件</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>试用 Zantro Solvari Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> 隐藏 %1</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> 隐藏其他</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> 退出</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> 获取 Zantro Orvanta</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> 了解 Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>打开项目...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>最近的项目</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>项目另存为...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>打开选区...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>保存选区...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>获取更多 Zantro 软件</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>试用 Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>获取 Zantro Orvanta</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>了解 Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>关于 Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>帮助主题</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>视频教程</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>联系技术支持</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>提交反馈</translation>
    </message>
    <message>
        <source>Vkontakte</source>
        <translation>Vkontakte</translation>
    </message>
    <message>
        <source>VKONTAKTE_URL_menu</source>
        <translation>VKONTAKTE_URL_menu</translation>
    </message>
    <message>
        <source>Odnoklassniki</source>
        <translation>Odnoklassniki</translation>
    </message>
    <message>
        <source>ODNOKLASSNIKI_URL_menu</source>
        <translation>ODNOKLASSNIKI_URL_menu</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>FACEBOOK_URL_menu</source>
        <translation>FACEBOOK_URL_menu</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>INSTAGRAM_URL_menu</source>
        <translation>INSTAGRAM_URL_menu</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>Youtube</translation>
    </message>
    <message>
        <source>YOU_TUBE_URL_menu</source>
        <translation>YOU_TUBE_URL_menu</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> 语言</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> 主题</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro 社交网络</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>新建预设</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>名称“%1”已存在，请另选一个。</translation>
    </message>
</context>
<context>
    <name>OfferDemoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Welcome to Zantro Solvari!</source>
        <translation>欢迎使用 Zantro Solvari！</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>快速导览</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>开始导览</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>不用了，谢谢</translation>
    </message>
</context>
<context>
    <name>PipetteWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>R:%1</source>
        <translation>R:%1</translation>
    </message>
    <message>
        <source>G:%1</source>
        <translation>G:%1</translation>
    </message>
    <message>
        <source>B:%1</source>
        <translation>B:%1</translation>
    </message>
    <message>
        <source>#BBBBBB</source>
        <translation>#BBBBBB</translation>
    </message>
</context>
<context>
    <name>PresetButton</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>旋转 180 度</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>垂直翻转并旋转 90 度</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>旋转 270 度</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>垂直翻转并旋转 270 度</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>旋转 90 度</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>日光</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>荧光灯</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>钨丝灯（白炽灯）</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪光灯</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>阴天</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>日光荧光灯 (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>昼白色荧光灯 (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>冷白色荧光灯 (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>白色荧光灯 (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>标准光源 A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>标准光源 B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>标准光源 C</translation>
    </message>
    <message>
        <source>D55</source>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO studio tungsten</source>
        <translation>ISO 影棚钨丝灯</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>其他光源</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>风景</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>人像</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>微距</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>近景</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>远景</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>柔和</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>强烈</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>自动包围曝光</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>无闪光</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>已闪光</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>已闪光，未检测到回闪</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>已闪光，检测到回闪</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>是，未闪光</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>是，强制</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>是，强制，未检测到回闪</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>是，强制，检测到回闪</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>否，强制</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>否，未闪光，未检测到回闪</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>否，自动</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>是，自动</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>是，自动，未检测到回闪</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>是，自动，检测到回闪</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>无闪光功能</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>否，无闪光功能</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>是，防红眼</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>是，防红眼，未检测到回闪</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>是，防红眼，检测到回闪</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>是，强制，防红眼</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>是，强制，防红眼，未检测到回闪</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>是，强制，防红眼，检测到回闪</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>否，防红眼</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>否，自动，防红眼</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>是，自动，防红眼</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>是，自动，防红眼，未检测到回闪</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>是，自动，防红眼，检测到回闪</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>相机制造商</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>相机型号</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>闪光模式</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>35mm 等效焦距</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>场景拍摄类型</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>主体距离范围</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>分辨率单位</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>X 分辨率</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y 分辨率</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>数码变焦</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>未知格式</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>自动选择会找到照片的主体并为您标记出来。如有遗漏，请用画笔修正。</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>单击“下一步</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>其他尺寸</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>当前尺寸</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>设置尺寸：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>约束比例</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>Retouch</name>
    <message>
        <source>skin</source>
        <translation>磨皮</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>皱纹</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>瑕疵</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>去油光</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>粉底</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>腮红</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>红眼</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>眼睛放大</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>眼睛颜色</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>眼影</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>睫毛膏</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>眉毛</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>口红</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>牙齿美白</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>头发颜色</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>脸型</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>重塑</translation>
    </message>
</context>
<context>
    <name>RetouchSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>修饰</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation>如何去除瑕疵</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>如何去除皱纹</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>如何去除反光</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>如何更改眼睛颜色</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>如何添加睫毛膏</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>如何使用重塑</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>如何去除红眼</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>将画笔大小设置为略大于瞳孔。</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>单击瞳孔即可去除红眼。</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>逆时针旋转</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>顺时针旋转</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>自动校平</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>水平工具</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>画一条参考线来拉直图像。</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>使用水平工具画一条水平或垂直参考线。</translation>
    </message>
    <message>
        <source>infoLabel</source>
        <translation>infoLabel</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save Photo</source>
        <translation>保存照片</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>正在保存照片</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>大小： </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>headline</source>
        <translation>headline</translation>
    </message>
</context>
<context>
    <name>SelectionToolsWidget</name>
    <message>
        <source>Invert selection</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除选区</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>重置选区</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>album</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>about</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>在此输入您的消息</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>在此输入您的话题标签</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>保存到目录</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 控制面板中已禁用 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; 加速。要为 Zantro Cantorel 启用 CUDA&amp;#8482; 加速，请在 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 控制面板中将&lt;b&gt;高性能 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 处理器&lt;/b&gt;设为首选图形处理器。&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;详细说明&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>很抱歉，当前安装的显卡驱动程序不支持 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; 加速。&lt;br&gt;&lt;br&gt;您可以安装较早版本的 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 显卡驱动程序来启用 CUDA&amp;#8482; 加速。只需下载安装包，然后按照制造商的说明安装驱动程序即可。&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;下载驱动程序&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>单击检测人脸</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation>图像已成功上传到 Facebook！</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>打开帖子</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>输入文本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TextToolsWidget</name>
    <message>
        <source>Create a new text area.</source>
        <translation>创建新的文本区域。</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>搜索字体</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>textToolButton</source>
        <translation>textToolButton</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>描边粗细：</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>描边颜色</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>描边：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>边框：</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>边框粗细：</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>文本位置：</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>水平居中对齐</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>垂直居中对齐</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>文本变形：</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>添加气泡</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>添加气泡</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>形状：</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>形状位置：</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Delete all text blocks from the image</source>
        <translation>删除图像中的所有文本块</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>形状</translation>
    </message>
</context>
<context>
    <name>TiffOptions</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
</context>
<context>
    <name>UOM</name>
    <message>
        <source> px</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> 厘米</translation>
    </message>
    <message>
        <source> inches</source>
        <translation> 英寸</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> 厘米)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
</context>
<context>
    <name>WorkspaceController</name>
    <message>
        <source>Image_%1.%2</source>
        <translation>Image_%1.%2</translation>
    </message>
</context>
<context>
    <name>WorkspaceWidget</name>
    <message>
        <source>File information</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>或在教学模式下了解本程序</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>试用示例</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>前 / 后</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>前/后</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>按住 B</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>拖放
您的图像到此处</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>选择要上传的文件</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>电子邮件地址已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>发生错误。程序将继续运行，请保存您的工作。</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>请输入正确的电子邮件地址</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>亮度噪点</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>色彩噪点</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>西格玛</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>锐化</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>所有人可见</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>好友可见</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>仅自己可见</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>分享</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;第 &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; 步，共 %2 步&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>这里是工具。每个按钮都会在下方面板中打开对应工具的设置；导览从调整开始。</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>照片刚刚已自动增强。拖动面板中的滑块，微调光线、色彩和细节。</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>想看看有什么变化？此按钮可将编辑后的照片与原图进行比较。</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>这里并排显示原图和效果。再次按下按钮即可返回单图视图。</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>在这里撤销或重做最近的步骤，或重置所有更改，从原图重新开始。</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>放大以查看细节，或使整张照片适合窗口。</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>切换到同一文件夹中的上一张或下一张照片。</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>对效果满意吗？在这里保存照片或分享它。</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>向左或向右拖动滑块，观察照片的变化。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>单击开始下载</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>请稍候，正在下载 %1</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>下载 %1 时出现问题，
请检查您的网络连接或联系我们的技术支持。</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 未安装，且未配置下载地址。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>下载资源时出现问题，
请检查您的网络连接或联系我们的技术支持。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>帮助我们改进！</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>允许 %1 向我们发送有关您如何使用本程序的匿名数据。这些数据不包含任何个人身份信息，仅用于改进我们的软件。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>感谢您使用 %1！请与我们分享您使用本程序的感受和意见。</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>了解更多...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>提交您的电子邮件地址即表示您同意通过电子邮件接收我们的信息，并同意按照 Zantro 的隐私政策处理您的个人数据。</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>如需报告程序问题，请联系技术支持：%1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>电子邮件不能为空。</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>电子邮件地址不正确</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>评论不能为空。</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>电子邮件地址已复制到剪贴板</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>无法发送消息。请检查网络连接后重试。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>探索</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>上一张图像</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>下一张图像</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>帮助主题</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>将快捷键组恢复为默认值</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>所选快捷键已被使用，请选择其他快捷键。</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>文件操作</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>图像操作</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>上一张图像</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>下一张图像</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>增大画笔</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>减小画笔</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>并排比较</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>显示原图</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>确认粘贴</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>放弃粘贴</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>移除选区</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>开始擦除</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>重置选区</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>平移（按住）</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>当前工具的提示</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>显示提示</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>此功能需要用于%1的模型，但该模型尚未安装。要安装它，请将其模型包复制到程序所在的文件夹。</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>此功能需要用于%1的模型，但这些模型尚未安装。要安装它们，请将其模型包复制到程序所在的文件夹。</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>自动调整</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>图像质量</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>HDR 光照</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>雾霾检测</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>地平线检测</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>照片修复</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>上色</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>水平校正</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>自动选择</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::KeySequenceEdit</name>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Double click for edit</source>
        <comment>Double click for edit</comment>
        <translation>双击进行编辑</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>请按下所需按键</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>无法注册指定的快捷键，请选择其他快捷键。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>无法检查更新：未配置更新服务器。</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>暂时无法检查更新，请稍后重试。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>您有多大意愿向朋友推荐 %1？</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>不推荐</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>请为您的评分写一条评论。您喜欢本程序的哪些地方？或者还缺少什么？</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>选择目标文件</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>您没有保存到此文件夹的权限。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>吸管</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>临时目录路径</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>在后台下载更新</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>向 Zantro 发送有关程序运行情况的匿名数据</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>保存扩展日志以供技术支持使用</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>保存上次会话</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>了解更多...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>选择目标目录</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>临时目录路径无效</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>正在擦除，请稍候…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>正在处理照片，请稍候…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>是否覆盖现有文件？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>是否覆盖现有文件？</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>元数据是一种特殊数据，
存储着各种信息：从相机参数
到 GPS 信息、照片拍摄的日期
和时间等。</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>在文件夹中打开</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>删除 GPS 数据</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;删除所有&lt;a href=&quot;#&quot;&gt;元数据&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::TiffOptions</name>
    <message>
        <source>PackBits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation>ZIP</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShareDialog</name>
    <message>
        <source>Auth error. Try again.</source>
        <translation>身份验证错误，请重试。</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>无法获取相册列表</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>没有获取相册列表的权限</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>没有创建相册的权限</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>无法创建相册</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>无法创建临时文件</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>无法保存要分享的文件</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>没有上传权限</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>上传错误</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>保存到目录 %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>所有人可见</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>好友可见</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>仅自己可见</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>分享到动态</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>重新登录</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>存在冲突的快捷键。是否重置？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>快捷键编辑器</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>身份验证错误，请重试。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>您尚未登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;您当前的登录身份：&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>确定要注销吗？</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>您确定要注销吗？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>无法将文件保存到目录</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>鱼眼</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多边形套索</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>其他选项</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>修饰</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>移除对象</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>移除背景</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>自动修复</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>复制粘贴</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>拼贴</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>撤销更改</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>撤销
更改</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>重做更改</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>重做
更改</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>自动调整</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>HDR 光效</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>选择工具</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;选择工具&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;选择工具说明。&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>双击滑块名称即可将其重置。</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>粘贴图像将导致选区丢失。</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>离开此标签页将导致选区丢失。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>画笔平滑</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>画笔不透明度</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>画笔选择</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>套索平滑</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>套索不透明度</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>多边形平滑</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>多边形不透明度</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多边形套索</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>魔棒大小</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>魔棒平滑</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>魔棒不透明度</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>魔棒灵敏度</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>魔棒选择</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>矩形圆角</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>矩形平滑</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>矩形不透明度</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>矩形选择</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>橡皮擦大小</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>橡皮擦平滑</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>橡皮擦不透明度</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>选区橡皮擦</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;白平衡&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;单击取色器图标，在照片上找到白色或最接近白色的点并单击，白平衡将自动调整。&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;如何修复照片：&lt;/P&gt;											&lt;P&gt;%1 图像将变为灰度。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>图像太大。是否缩小到 %1 × %2？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>下载时出现问题，
请检查您的网络连接或联系我们的技术支持。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>旧照片用清晰的扫描件修复效果最好。修复后的照片为灰度：勾选“为照片上色”可恢复自然色彩。</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>修复后也可以更改选项：照片会立即更新，撤销可逐步返回。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>尚未下载</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>将此图像用作新背景</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>应用并保存</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>保存照片将应用新背景。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>擦除大小：</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>画笔大小：</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>显示移除背景指南</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. 选择对象</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. 调整边缘</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. 移除背景</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>切换标签页将重置当前选区。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>自动选择未找到对象。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>粘贴图像将放弃所有更改。</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>离开此标签页将放弃所有更改。</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>粘贴图像将导致选区丢失。</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>离开此标签页将导致选区丢失。</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>使用自定义颜色作为新背景：%1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>详细说明</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>关于自动选择</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>将所选图像用作新背景</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>移动和缩放抠图</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>磁性套索</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>步骤 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>选择对象</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>步骤 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>调整边缘</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>步骤 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>更换背景</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. 画笔。使用 %1 标记要保留的&lt;br/&gt;前景对象，使用 %2 标记&lt;br/&gt;背景区域。&lt;/P&gt;											&lt;P&gt;B. 套索。使用 %3 圈出对象，&lt;br/&gt;使用 %4 圈出背景区域。&lt;/P&gt;											&lt;P&gt;C. 单击“下一步”。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. 使用蒙版画笔修正&lt;br/&gt;所选区域。%1 添加到蒙版，%2&lt;br/&gt;从蒙版中减去。&lt;/PSmall&gt;											&lt;P&gt;B. 如有需要，使用 %3 优化&lt;br/&gt;画笔优化选区。&lt;/P&gt;											&lt;P&gt;C. 单击“下一步”。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. 选择背景颜色或单击“添加&lt;br/&gt;图像”。&lt;/P&gt;											&lt;P&gt;B. 如有需要，使用“模糊边缘”和&lt;br/&gt;“移动边缘”滑块融合并移动边缘。&lt;/P&gt;											&lt;P&gt;C. 单击“应用”。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>双层</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>邮票</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>拍立得</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>切角</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>相框</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>双层相框</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>交叉相框</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>是否应用所选边框？</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>图像太大，无法使用此边框。</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>外侧宽度</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>内侧宽度</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>外侧颜色</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>内侧颜色</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>底部高度</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>角尺寸</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>是否从拼贴中移除图片？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>添加照片</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>是否应用所选拼贴？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>无法粘贴图像</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>图像太大，无法粘贴。</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>之前粘贴的图像无法应用，因此未添加新图像。</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>无法打开所选文件</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;是否粘贴当前图像？&lt;/b&gt;&lt;br&gt;离开时将粘贴该图像。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>社交网络</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>平板电脑</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget</name>
    <message>
        <source>AutoDenoise</source>
        <translation>自动降噪</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>自动降低照片噪点</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>正在降噪，请稍候…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>删除预设</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>确定要删除此预设吗？</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>明亮房间</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>昏暗灯光</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>黄昏</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>派对</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>音乐会</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>夜景</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>主要预设</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>用户预设</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>尚无已保存的预设</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>强度：%1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>形状蒙版</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>苍白</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>沙色</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>温室</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜冻</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>粉彩</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>丁香</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>薄荷</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>水晶</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>暮光</translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation>沥青</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>黑色电影</translation>
    </message>
    <message>
        <source>Dramatic</source>
        <translation>戏剧</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>怀旧</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>LOMO</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>棕褐色</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>B&amp;W</translation>
    </message>
    <message>
        <source>Monet</source>
        <translation>莫奈</translation>
    </message>
    <message>
        <source>Renoir</source>
        <translation>雷诺阿</translation>
    </message>
    <message>
        <source>Degas</source>
        <translation>德加</translation>
    </message>
    <message>
        <source>Cézanne</source>
        <translation>塞尚</translation>
    </message>
    <message>
        <source>Matisse</source>
        <translation>马蒂斯</translation>
    </message>
    <message>
        <source>Gauguin</source>
        <translation>高更</translation>
    </message>
    <message>
        <source>Seurat</source>
        <translation>修拉</translation>
    </message>
    <message>
        <source>Pissarro</source>
        <translation>毕沙罗</translation>
    </message>
    <message>
        <source>Sisley</source>
        <translation>西斯莱</translation>
    </message>
    <message>
        <source>Manet</source>
        <translation>马奈</translation>
    </message>
    <message>
        <source>Turner</source>
        <translation>透纳</translation>
    </message>
    <message>
        <source>Constable</source>
        <translation>康斯特布尔</translation>
    </message>
    <message>
        <source>Vermeer</source>
        <translation>维米尔</translation>
    </message>
    <message>
        <source>Rembrandt</source>
        <translation>伦勃朗</translation>
    </message>
    <message>
        <source>Rubens</source>
        <translation>鲁本斯</translation>
    </message>
    <message>
        <source>Titian</source>
        <translation>提香</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>拉斐尔</translation>
    </message>
    <message>
        <source>Botticelli</source>
        <translation>波提切利</translation>
    </message>
    <message>
        <source>Caravaggio</source>
        <translation>卡拉瓦乔</translation>
    </message>
    <message>
        <source>Velázquez</source>
        <translation>委拉斯开兹</translation>
    </message>
    <message>
        <source>Goya</source>
        <translation>戈雅</translation>
    </message>
    <message>
        <source>El Greco</source>
        <translation>埃尔·格列柯</translation>
    </message>
    <message>
        <source>Dürer</source>
        <translation>丢勒</translation>
    </message>
    <message>
        <source>Bruegel</source>
        <translation>勃鲁盖尔</translation>
    </message>
    <message>
        <source>Klimt</source>
        <translation>克里姆特</translation>
    </message>
    <message>
        <source>Schiele</source>
        <translation>席勒</translation>
    </message>
    <message>
        <source>Munch</source>
        <translation>蒙克</translation>
    </message>
    <message>
        <source>Kandinsky</source>
        <translation>康定斯基</translation>
    </message>
    <message>
        <source>Klee</source>
        <translation>克利</translation>
    </message>
    <message>
        <source>Chagall</source>
        <translation>夏加尔</translation>
    </message>
    <message>
        <source>Modigliani</source>
        <translation>莫迪利亚尼</translation>
    </message>
    <message>
        <source>Miró</source>
        <translation>米罗</translation>
    </message>
    <message>
        <source>Magritte</source>
        <translation>马格利特</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>霍珀</translation>
    </message>
    <message>
        <source>Whistler</source>
        <translation>惠斯勒</translation>
    </message>
    <message>
        <source>Sargent</source>
        <translation>萨金特</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>星星</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>夜灯</translation>
    </message>
    <message>
        <source>BokehNew</source>
        <translation>焦外光斑 2</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>焦外光斑</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>阳光</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>爱心</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>颓废</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>做旧</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>复古颓废</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>暗角 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>暗角 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>暗角 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>暗角 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>暗角 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>暗角 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>暗角 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>暗角 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>暗角 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>暗角 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>油画</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>移轴</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>鱼眼</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>弱细节</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>强细节</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>素描</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>酸性</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>灰色酸性</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>像素化</translation>
    </message>
    <message>
        <source>Vintage1</source>
        <translation>复古 1</translation>
    </message>
    <message>
        <source>Vintage2</source>
        <translation>复古 2</translation>
    </message>
    <message>
        <source>Vintage3</source>
        <translation>复古 3</translation>
    </message>
    <message>
        <source>Vintage4</source>
        <translation>复古 4</translation>
    </message>
    <message>
        <source>Vintage5</source>
        <translation>复古 5</translation>
    </message>
    <message>
        <source>Vintage6</source>
        <translation>复古 6</translation>
    </message>
    <message>
        <source>LightLeaks1</source>
        <translation>漏光 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>漏光 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>漏光 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>漏光 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>漏光 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>漏光 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>漏光 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>色彩幻想 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>色彩幻想 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>色彩幻想 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>色彩幻想 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>色彩幻想 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>色彩幻想 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>色彩幻想 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>色彩幻想 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>色彩幻想 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>色彩幻想 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>创意 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>创意 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>创意 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>创意 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>创意 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>创意 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>效果“%1”</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>粘贴图像将放弃您的所有更改。&lt;br&gt;是否保存更改？</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>离开此标签页将放弃您的所有更改。&lt;br&gt;是否保存更改？</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>效果组</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>所有效果</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>收藏的效果</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>热门效果</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>彩色镜片</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>暗角</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>艺术</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>复古</translation>
    </message>
    <message>
        <source>LightLeaks</source>
        <translation>漏光</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>色彩幻想</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>创意</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>画笔大小：</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>橡皮擦大小：</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>图章大小：</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>粘贴图像将导致选区丢失</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>离开此标签页将导致选区丢失</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>如何擦除对象：</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>详细说明</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>如何擦除对象</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>强度：%1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>创建新预设</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>重命名预设</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>当前图像尺寸为 %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>自动去除反光</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>自动移除</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>正在下载识别库，请稍候</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>正在检测人脸，请稍候。</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>未在此照片中检测到人脸，请尝试其他图片。</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>已成功找到人脸。</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>请选择要修饰的人脸。</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>可下载的资源文件已损坏。请检查您的网络连接，重新启动程序后重试</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>人脸识别失败，请使用手动模式</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>手指画笔</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>放大画笔</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>缩小画笔</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>变形工具：</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>嘴唇</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>粘贴图像将放弃您的所有修饰更改。&lt;br&gt;是否保存更改？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;是否保存更改？&lt;/b&gt;&lt;br&gt;如果离开，所有未保存的更改都将丢失。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>擦除大小：</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>画笔大小：</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>擦除柔和度：</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>画笔柔和度：</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> 强度：</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> 颜色强度：</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>眼睛放大</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>脸型</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>返回修饰列表</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>如何使用此修饰</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>颜色 %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>自动校平</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>水平完美！</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>未找到水平线！</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>对齐：</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::FontFamilyCombobox</name>
    <message>
        <source>LastUse</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>热门</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>双击进行编辑</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>旋转文本</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>按字母旋转文本</translation>
    </message>
    <message>
        <source>w</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>t</source>
        <translation>倾斜</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>倾斜文本</translation>
    </message>
    <message>
        <source>p</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>透视文本</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>字母角度</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>水平斜切</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>垂直斜切</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>水平透视</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>垂直透视</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>弧形</translation>
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation>鱼眼</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WidgetWithTooltipButton</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Fast enhance</source>
        <translation>快速增强</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WindowDimmerFrame</name>
    <message>
        <source>Frame</source>
        <translation>边框</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>由于 %1 格式不支持透明度，您的图像将以白色背景保存。要保留图像的透明区域，请将图像保存为以下格式之一：%2。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>由于内存限制，图像已调整大小以便处理</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>文件已损坏，部分图像无法读取。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Zantro 照片项目 (%1)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceScaleWidget</name>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Start slideshow</source>
        <translation>开始幻灯片放映</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>移动图像</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;按住 &lt;b&gt;Space&lt;/b&gt;+%1 并拖动，或双击 %2，或使用&lt;b&gt;抓手&lt;/b&gt;工具 %3 来移动放大后的图像。&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;是否保存更改？&lt;/b&gt;&lt;br&gt;所有未保存的更改都将丢失。</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>正在移动文件...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>无法移动临时目录</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>无法移动临时目录，文件位于同一位置</translation>
    </message>
</context>
</TS>
