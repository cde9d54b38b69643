<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>亮部</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>銳利化</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>細節</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>重設所有調整滑桿。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Create new album</source>
        <translation>建立新相簿</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>隱私：</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>相簿名稱：</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>輸入相簿名稱</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>相簿描述：</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>輸入描述文字</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存為...</translation>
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
        <translation>放棄</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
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
        <translation>請在 AppStore 中為我們的 App 評分</translation>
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
        <translation>&lt;b&gt;這將重新啟動應用程式。&lt;/b&gt;&lt;br&gt;是否繼續？</translation>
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
        <translation>自動</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>自動增強相片</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>自動增強</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>套用</translation>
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
        <translation>修復照片</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>為照片上色</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>改善照片</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>修復</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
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
        <translation>文字</translation>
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
        <translation>試試我們精彩的範例照片！</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>上次編輯的檔案：</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>編輯影像</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>魔法增強</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>刪除照片</translation>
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
        <translation>拼貼預設集</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>間距：</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>圓角：</translation>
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
        <translation>目前顏色</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>選擇顏色</translation>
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
        <translation>您已完成導覽，可以開始使用了</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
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
        <translation>多邊形套索</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>設定圖片</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>圓角半徑：</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>粗細：</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>輪廓顏色</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>陰影顏色：</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>陰影角度：</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>模糊半徑：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>陰影色彩</translation>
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
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>交換比例</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>鎖定寬高比</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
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
        <translation>步驟</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>功能說明</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>動畫說明</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>略過導覽</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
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
        <translation>自動降噪</translation>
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
        <translation>下載修復外掛程式</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>正在下載修復外掛程式</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>使用水平工具輕鬆拉直影像。在影像上按一下並拖曳，畫出一條應為水平或垂直的線。隨後影像將自動旋轉並裁剪以適應參考線。</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;請定義仿製來源點！&lt;/b&gt;&lt;br&gt;按住 %1 鍵並在要仿製的區域上按一下左鍵。然後放開 %1 鍵，塗抹要擦除的區域。</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>按住 %1 鍵並在要仿製的區域上按一下左鍵。然後放開 %1 鍵，塗抹要擦除的區域。</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>魔術棒工具只需按一下即可選取顏色相近的區域。使用容差控制按一下時選取的顏色範圍。</translation>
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
        <translation>重新命名預設集</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>刪除預設集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>新增新預設集</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>將效果新增到收藏</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>套用效果</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>取消效果</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>隨機效果</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>隨機</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>筆刷</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;前景筆刷&lt;/b&gt;&lt;br&gt;
使用前景筆刷標記前景區域或物件。演算法將根據您的選擇偵測前景與背景之間的邊界。</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>筆刷 (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;背景筆刷&lt;/b&gt;&lt;br&gt;
使用背景筆刷標記需要移除的背景區域。黃色邊界以外的所有內容都將被擦除。</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>筆刷 (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>平滑輪廓：</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;選取範圍橡皮擦&lt;/b&gt;&lt;br&gt;
擦除前景或背景選取範圍的部分內容。</translation>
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
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>例外</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;套索加&lt;/b&gt;&lt;br&gt;
使用套索新增區域。</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>套索 (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;套索減&lt;/b&gt;&lt;br&gt;
使用套索減去區域。</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>套索 (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>取消選擇所有選取區域</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>重設選取範圍</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>調整邊緣</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>遮罩筆刷</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;前景遮罩&lt;/b&gt;&lt;br&gt;
使用前景筆刷標記前景區域或物件。演算法將根據您的選擇偵測前景與背景之間的邊界。</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>遮罩 (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;背景遮罩&lt;/b&gt;&lt;br&gt;
使用背景筆刷標記需要移除的背景區域。黃色邊界以外的所有內容都將被擦除。</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>遮罩 (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>筆刷大小：</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>筆刷平滑度：</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>精修邊緣</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>精修邊緣（魔法）</translation>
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
        <translation>使用此顏色作為新背景：#FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>使用自訂顏色作為新背景：#929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>使用自訂顏色作為新背景：#000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;開啟一個影像檔案作為新背景。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>影像檔案</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>模糊邊緣：</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>移動邊緣：</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>適應背景：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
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
        <translation>如何使用筆刷：</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>如何使用套索：</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>如何使用邊緣精修：</translation>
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
        <translation>選擇工具</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>筆刷</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>魔術棒</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>仿製圖章</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>仿製</translation>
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
        <translation>擦除選取範圍</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>取消選擇所有選取區域</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>重設選取範圍</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>來源距離</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>開始移除所選物件。</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>開始擦除</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>仿製印章：%1+按一下設定複製來源</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>檔案資訊</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>lightButton</source>
        <translation>lightButton</translation>
    </message>
    <message>
        <source>%1 File Info</source>
        <translation>%1 的檔案資訊</translation>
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
        <translation>上一個</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>顯示條帶</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>顯示/隱藏條帶</translation>
    </message>
    <message>
        <source>del</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>如何擦除和更換照片背景</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>download</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>隨機背景</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>不再顯示</translation>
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
        <translation>要閉合套索路徑，請將游標移到終點圓圈處</translation>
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
        <translation>感謝您選擇 Zantro 軟體！</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>我們為您準備了
特別折扣！</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>立即註冊，第一時間獲悉
我們的特別優惠和促銷活動。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>您可以隨時取消訂閱。</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>註冊即表示您同意接收我們的行銷郵件，並同意 Zantro 按照我們的隱私政策使用您的個人資料。</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>閱讀隱私政策</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> 關於產品</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> 檢查更新…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> 偏好設定...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> 快速鍵</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> 取得更多 Zantro 軟體</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>試用 Zantro Solvari Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> 隱藏 %1</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> 隱藏其他</translation>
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
        <translation> 取得 Zantro Orvanta</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> 瞭解 Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存為…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>開啟專案...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>最近的專案</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>專案另存為...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>專案另存為</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>開啟選取範圍...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>儲存選取範圍...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>列印...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>檔案資訊</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好設定...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>取得更多 Zantro 軟體</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>試用 Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>取得 Zantro Orvanta</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>瞭解 Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>關於 Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>說明主題</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>教學影片</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>聯絡技術支援</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>提交意見回饋</translation>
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
        <translation> 語言</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> 主題</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro 社群網路</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>新增預設集</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>名稱「%1」已存在，請另選一個。</translation>
    </message>
</context>
<context>
    <name>OfferDemoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Welcome to Zantro Solvari!</source>
        <translation>歡迎使用 Zantro Solvari！</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>快速導覽</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>開始導覽</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>不用了，謝謝</translation>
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
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>旋轉 180 度</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>垂直翻轉並旋轉 90 度</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>旋轉 270 度</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>垂直翻轉並旋轉 270 度</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>旋轉 90 度</translation>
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
        <translation>螢光燈</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>鎢絲燈（白熾燈）</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>閃光燈</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>陰天</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>日光螢光燈 (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>晝白色螢光燈 (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>冷白色螢光燈 (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>白色螢光燈 (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>標準光源 A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>標準光源 B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>標準光源 C</translation>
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
        <translation>ISO 攝影棚鎢絲燈</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>其他光源</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>風景</translation>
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
        <translation>遠景</translation>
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
        <translation>未校準</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>柔和</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>強烈</translation>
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
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>自動包圍曝光</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>無閃光</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>已閃光</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>已閃光，未偵測到回閃</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>已閃光，偵測到回閃</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>是，未閃光</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>是，強制</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>是，強制，未偵測到回閃</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>是，強制，偵測到回閃</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>否，強制</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>否，未閃光，未偵測到回閃</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>否，自動</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>是，自動</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>是，自動，未偵測到回閃</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>是，自動，偵測到回閃</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>無閃光功能</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>否，無閃光功能</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>是，防紅眼</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>是，防紅眼，未偵測到回閃</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>是，防紅眼，偵測到回閃</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>是，強制，防紅眼</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>是，強制，防紅眼，未偵測到回閃</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>是，強制，防紅眼，偵測到回閃</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>否，防紅眼</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>否，自動，防紅眼</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>是，自動，防紅眼</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>是，自動，防紅眼，未偵測到回閃</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>是，自動，防紅眼，偵測到回閃</translation>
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
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>相機製造商</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>相機型號</translation>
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
        <translation>曝光時間</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>閃光模式</translation>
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
        <translation>場景拍攝類型</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>主體距離範圍</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>色彩空間</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>解析度單位</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>X 解析度</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y 解析度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>銳度</translation>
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
        <translation>數位變焦</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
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
        <translation>自動選擇會找到照片的主體並為您標記出來。如有遺漏，請用筆刷修正。</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>按一下「下一步</translation>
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
        <translation>目前尺寸</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>設定尺寸：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>約束比例</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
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
        <translation>皺紋</translation>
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
        <translation>腮紅</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>紅眼</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>眼睛放大</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>眼睛顏色</translation>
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
        <translation>口紅</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>牙齒美白</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>頭髮顏色</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>臉型</translation>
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
        <translation>修飾</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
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
        <translation>如何去除皺紋</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>如何去除反光</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>如何變更眼睛顏色</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>如何新增睫毛膏</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>如何使用重塑</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>如何去除紅眼</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>將筆刷大小設定為略大於瞳孔。</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>按一下瞳孔即可去除紅眼。</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>逆時針旋轉</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>順時針旋轉</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>水平翻轉</translation>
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
        <translation>自動校平</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>水平工具</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>畫一條參考線來拉直影像。</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>使用水平工具畫一條水平或垂直參考線。</translation>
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
        <translation>儲存照片</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>正在儲存照片</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存為...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>大小： </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>反轉選取範圍</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除選取範圍</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>重設選取範圍</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>置於頂層</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>置於底層</translation>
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
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>album</source>
        <translation>相簿</translation>
    </message>
    <message>
        <source>privacy</source>
        <translation>隱私</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>about</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>在此輸入您的訊息</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>在此輸入您的主題標籤</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>儲存到目錄</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 控制面板中已停用 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; 加速。要為 Zantro Cantorel 啟用 CUDA&amp;#8482; 加速，請在 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 控制面板中將&lt;b&gt;高效能 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 處理器&lt;/b&gt;設為慣用的圖形處理器。&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;詳細說明&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>很抱歉，目前安裝的顯示卡驅動程式不支援 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; 加速。&lt;br&gt;&lt;br&gt;您可以安裝較早版本的 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 顯示卡驅動程式來啟用 CUDA&amp;#8482; 加速。只需下載安裝套件，然後按照製造商的說明安裝驅動程式即可。&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;下載驅動程式&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>按一下偵測人臉</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation>影像已成功上傳到 Facebook！</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>開啟貼文</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>輸入文字</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TextToolsWidget</name>
    <message>
        <source>Create a new text area.</source>
        <translation>建立新的文字區域。</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>搜尋字型</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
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
        <translation>斜體</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>填充顏色</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>描邊粗細：</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>描邊顏色</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>描邊：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>邊框顏色</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>邊框：</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>邊框粗細：</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>文字位置：</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>水平置中對齊</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>頂端對齊</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>垂直置中對齊</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>底端對齊</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>文字變形：</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>新增氣泡</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>新增氣泡</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>形狀：</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>形狀位置：</translation>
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
        <translation>刪除影像中的所有文字區塊</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>形狀</translation>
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
        <translation>壓縮</translation>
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
        <translation> 公分</translation>
    </message>
    <message>
        <source> inches</source>
        <translation> 英吋</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> 公分)</translation>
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
        <translation>公分</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英吋</translation>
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
        <translation>公分</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英吋</translation>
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
        <translation>檔案資訊</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>或在教學模式下了解本程式</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>試用範例</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重設</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>前 / 後</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>前/後</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>按住 B</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原圖</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>拖放
您的影像到此處</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>選擇要上傳的檔案</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之後</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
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
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>電子郵件地址已複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>發生錯誤。程式將繼續執行，請儲存您的工作。</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>請輸入正確的電子郵件地址</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>亮度雜訊</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>色彩雜訊</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>西格瑪</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>銳利化</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>所有人可見</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>好友可見</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>僅自己可見</translation>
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
        <translation>這裡是工具。每個按鈕都會在下方面板中開啟對應工具的設定；導覽從調整開始。</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>相片剛剛已自動增強。拖曳面板中的滑桿，微調光線、色彩和細節。</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>想看看有什麼變化？此按鈕可將編輯後的相片與原圖進行比較。</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>這裡並排顯示原圖和效果。再次按下按鈕即可返回單圖檢視。</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>在這裡復原或重做最近的步驟，或重設所有變更，從原圖重新開始。</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>放大以檢視細節，或讓整張相片符合視窗。</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>切換到同一資料夾中的上一張或下一張相片。</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>對效果滿意嗎？在這裡儲存相片或分享它。</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>向左或向右拖曳滑桿，觀察相片的變化。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>按一下開始下載</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>請稍候，正在下載 %1</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>下載 %1 時出現問題，
請檢查您的網路連線或聯絡我們的技術支援。</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 未安裝，且未設定下載位址。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>下載資源時出現問題，
請檢查您的網路連線或聯絡我們的技術支援。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>幫助我們改進！</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>允許 %1 向我們傳送有關您如何使用本程式的匿名資料。這些資料不包含任何個人身份資訊，僅用於改進我們的軟體。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>評論</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>感謝您使用 %1！請與我們分享您使用本程式的感受和意見。</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>瞭解更多...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>提交您的電子郵件地址即表示您同意透過電子郵件接收我們的資訊，並同意按照 Zantro 的隱私政策處理您的個人資料。</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>如需報告程式問題，請聯絡技術支援：%1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>電子郵件不能為空。</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>電子郵件地址不正確</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>評論不能為空。</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>電子郵件地址已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>無法傳送訊息。請檢查網際網路連線後再試一次。</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>上一張影像</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>下一張影像</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>說明主題</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>將快速鍵組恢復為預設值</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>所選快速鍵已被使用，請選擇其他快速鍵。</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>檔案操作</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>筆刷大小</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>影像操作</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>上一張影像</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>下一張影像</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>放大筆刷</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>縮小筆刷</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>並排比較</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>顯示原圖</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>確認貼上</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>捨棄貼上</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>移除選取範圍</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>開始清除</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>重設選取範圍</translation>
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
        <translation>目前工具的提示</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>顯示提示</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>此功能需要用於%1的模型，但該模型尚未安裝。若要安裝，請將其模型套件複製到程式所在的資料夾。</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>此功能需要用於%1的模型，但這些模型尚未安裝。若要安裝，請將其模型套件複製到程式所在的資料夾。</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>影像品質</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>HDR 光線</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>霧霾偵測</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>地平線偵測</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>相片修復</translation>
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
        <translation>自動選取</translation>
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
        <translation>按兩下進行編輯</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>請按下所需按鍵</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>無法註冊指定的快速鍵，請選擇其他快速鍵。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>無法檢查更新：未設定更新伺服器。</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>目前無法檢查更新，請稍後再試。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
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
        <translation>您有多大意願向朋友推薦 %1？</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>不推薦</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>推薦</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>請為您的評分寫一條評論。您喜歡本程式的哪些地方？或者還缺少什麼？</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>選擇目標檔案</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>資料夾不存在。</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>您沒有儲存到此資料夾的權限。</translation>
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
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>暫存目錄路徑</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>在背景下載更新</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>向 Zantro 傳送有關程式執行情況的匿名資料</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>儲存擴充日誌以供技術支援使用</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>儲存上次工作階段</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>瞭解更多...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>選擇目標目錄</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>暫存目錄路徑無效</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>正在處理...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>正在擦除，請稍候…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>正在處理相片，請稍候…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>是否覆蓋現有檔案？</translation>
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
        <translation>是否覆蓋現有檔案？</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>中繼資料是一種特殊資料，
儲存著各種資訊：從相機參數
到 GPS 資訊、照片拍攝的日期
和時間等。</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>在資料夾中開啟</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>刪除 GPS 資料</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;刪除所有&lt;a href=&quot;#&quot;&gt;中繼資料&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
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
        <translation>無</translation>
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
        <translation>身份驗證錯誤，請重試。</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>無法取得相簿清單</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>沒有取得相簿清單的權限</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>沒有建立相簿的權限</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>無法建立相簿</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>無法建立暫存檔案</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>無法儲存要分享的檔案</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>沒有上傳權限</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>上傳錯誤</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>儲存到目錄 %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>所有人可見</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>好友可見</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>僅自己可見</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>分享到動態</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>重新登入</translation>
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
        <translation>存在衝突的快速鍵。是否重設？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>快速鍵編輯器</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>身份驗證錯誤，請重試。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>您尚未登入</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;您目前的登入身份：&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>確定要登出嗎？</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>您確定要登出嗎？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>無法將檔案儲存到目錄</translation>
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
        <translation>圓形</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>魚眼</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多邊形套索</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>其他選項</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>修飾</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>移除物件</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>裁切</translation>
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
        <translation>邊框</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>自動修復</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>複製貼上</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>拼貼</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>復原變更</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>復原
變更</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>重做變更</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>重做
變更</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>HDR 光效</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>選擇工具</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;選擇工具&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;選擇工具說明。&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>按兩下滑桿名稱即可將其重設。</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>貼上影像將導致選取範圍遺失。</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>離開此分頁將導致選取範圍遺失。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>筆刷大小</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>筆刷平滑</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>筆刷不透明度</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>筆刷選取</translation>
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
        <translation>多邊形平滑</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>多邊形不透明度</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多邊形套索</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>魔術棒大小</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>魔術棒平滑</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>魔術棒不透明度</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>魔術棒靈敏度</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>魔術棒選取</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>矩形圓角</translation>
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
        <translation>矩形選取</translation>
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
        <translation>選取範圍橡皮擦</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;白平衡&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;按一下取色器圖示，在照片上找到白色或最接近白色的點並按一下，白平衡將自動調整。&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;如何修復照片：&lt;/P&gt;											&lt;P&gt;%1 影像將變為灰階。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>影像太大。要縮小為 %1 × %2 嗎？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>下載時出現問題，
請檢查您的網路連線或聯絡我們的技術支援。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>舊照片以清晰的掃描檔修復效果最好。修復後的照片為灰階：勾選「為照片上色」可恢復自然色彩。</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>修復後也可以變更選項：照片會立即更新，復原可逐步返回。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>尚未下載</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>將此影像用作新背景</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>套用並儲存</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>儲存相片將套用新背景。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>擦除大小：</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>筆刷大小：</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>顯示移除背景指南</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. 選擇物件</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. 調整邊緣</translation>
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
        <translation>切換分頁將重設目前選取範圍。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>自動選擇未找到物件。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>貼上影像將放棄所有變更。</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>離開此分頁將放棄所有變更。</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>貼上影像將導致選取範圍遺失。</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>離開此分頁將導致選取範圍遺失。</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>使用自訂顏色作為新背景：%1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>詳細說明</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>關於自動選取</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>將所選影像用作新背景</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>移動和縮放去背影像</translation>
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
        <translation>步驟 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>選擇物件</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>步驟 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>調整邊緣</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>步驟 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>更換背景</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. 筆刷。使用 %1 標記要保留的&lt;br/&gt;前景物件，使用 %2 標記&lt;br/&gt;背景區域。&lt;/P&gt;											&lt;P&gt;B. 套索。使用 %3 圈出物件，&lt;br/&gt;使用 %4 圈出背景區域。&lt;/P&gt;											&lt;P&gt;C. 按一下「下一步」。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. 使用遮罩筆刷修正&lt;br/&gt;所選取範圍域。%1 新增到遮罩，%2&lt;br/&gt;從遮罩中減去。&lt;/PSmall&gt;											&lt;P&gt;B. 如有需要，使用 %3 精修&lt;br/&gt;筆刷精修選取範圍。&lt;/P&gt;											&lt;P&gt;C. 按一下「下一步」。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. 選擇背景顏色或按一下「新增&lt;br/&gt;影像」。&lt;/P&gt;											&lt;P&gt;B. 如有需要，使用「模糊邊緣」和&lt;br/&gt;「移動邊緣」滑桿融合並移動邊緣。&lt;/P&gt;											&lt;P&gt;C. 按一下「套用」。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>簡單</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>雙層</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>純色</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>郵票</translation>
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
        <translation>雙層相框</translation>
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
        <translation>是否套用所選邊框？</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>影像太大，無法使用此邊框。</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>圓角</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>外側寬度</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>內側寬度</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>外側顏色</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>內側顏色</translation>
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
        <translation>是否從拼貼中移除圖片？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>新增照片</translation>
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
        <translation>是否套用所選拼貼？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>無法貼上影像</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>影像太大，無法貼上。</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>之前貼上的影像無法套用，因此未新增新影像。</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>無法開啟所選檔案</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;是否貼上目前影像？&lt;/b&gt;&lt;br&gt;離開時將貼上該影像。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手機</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>社群網路</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>平板電腦</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget</name>
    <message>
        <source>AutoDenoise</source>
        <translation>自動降噪</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>自動降低照片雜訊</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>正在降噪，請稍候…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>刪除預設集</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>確定要刪除此預設集嗎？</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>明亮房間</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>昏暗燈光</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>黃昏</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>派對</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>音樂會</translation>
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
        <translation>主要預設集</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>使用者預設集</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>尚無已儲存的預設集</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>強度：%1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>形狀遮罩</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>蒼白</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>沙色</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>溫室</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜凍</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>粉彩</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>燈光</translation>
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
        <translation>瀝青</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>黑色電影</translation>
    </message>
    <message>
        <source>Dramatic</source>
        <translation>戲劇</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>懷舊</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>LOMO</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>懷舊褐</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>B&amp;W</translation>
    </message>
    <message>
        <source>Monet</source>
        <translation>莫內</translation>
    </message>
    <message>
        <source>Renoir</source>
        <translation>雷諾瓦</translation>
    </message>
    <message>
        <source>Degas</source>
        <translation>竇加</translation>
    </message>
    <message>
        <source>Cézanne</source>
        <translation>塞尚</translation>
    </message>
    <message>
        <source>Matisse</source>
        <translation>馬諦斯</translation>
    </message>
    <message>
        <source>Gauguin</source>
        <translation>高更</translation>
    </message>
    <message>
        <source>Seurat</source>
        <translation>秀拉</translation>
    </message>
    <message>
        <source>Pissarro</source>
        <translation>畢沙羅</translation>
    </message>
    <message>
        <source>Sisley</source>
        <translation>希斯里</translation>
    </message>
    <message>
        <source>Manet</source>
        <translation>馬奈</translation>
    </message>
    <message>
        <source>Turner</source>
        <translation>透納</translation>
    </message>
    <message>
        <source>Constable</source>
        <translation>康斯塔伯</translation>
    </message>
    <message>
        <source>Vermeer</source>
        <translation>維梅爾</translation>
    </message>
    <message>
        <source>Rembrandt</source>
        <translation>林布蘭</translation>
    </message>
    <message>
        <source>Rubens</source>
        <translation>魯本斯</translation>
    </message>
    <message>
        <source>Titian</source>
        <translation>提香</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>拉斐爾</translation>
    </message>
    <message>
        <source>Botticelli</source>
        <translation>波提且利</translation>
    </message>
    <message>
        <source>Caravaggio</source>
        <translation>卡拉瓦喬</translation>
    </message>
    <message>
        <source>Velázquez</source>
        <translation>維拉斯奎茲</translation>
    </message>
    <message>
        <source>Goya</source>
        <translation>哥雅</translation>
    </message>
    <message>
        <source>El Greco</source>
        <translation>葛雷柯</translation>
    </message>
    <message>
        <source>Dürer</source>
        <translation>杜勒</translation>
    </message>
    <message>
        <source>Bruegel</source>
        <translation>布勒哲爾</translation>
    </message>
    <message>
        <source>Klimt</source>
        <translation>克林姆</translation>
    </message>
    <message>
        <source>Schiele</source>
        <translation>席勒</translation>
    </message>
    <message>
        <source>Munch</source>
        <translation>孟克</translation>
    </message>
    <message>
        <source>Kandinsky</source>
        <translation>康丁斯基</translation>
    </message>
    <message>
        <source>Klee</source>
        <translation>克利</translation>
    </message>
    <message>
        <source>Chagall</source>
        <translation>夏卡爾</translation>
    </message>
    <message>
        <source>Modigliani</source>
        <translation>莫迪里亞尼</translation>
    </message>
    <message>
        <source>Miró</source>
        <translation>米羅</translation>
    </message>
    <message>
        <source>Magritte</source>
        <translation>馬格利特</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>霍普</translation>
    </message>
    <message>
        <source>Whistler</source>
        <translation>惠斯勒</translation>
    </message>
    <message>
        <source>Sargent</source>
        <translation>沙金特</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>星星</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>夜燈</translation>
    </message>
    <message>
        <source>BokehNew</source>
        <translation>散景 2</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>散景</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>陽光</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>愛心</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金屬</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>頹廢</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>做舊</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>復古頹廢</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>暈影 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>暈影 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>暈影 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>暈影 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>暈影 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>暈影 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>暈影 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>暈影 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>暈影 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>暈影 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>油畫</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>移軸</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>魚眼</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>弱細節</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>強細節</translation>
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
        <translation>復古 1</translation>
    </message>
    <message>
        <source>Vintage2</source>
        <translation>復古 2</translation>
    </message>
    <message>
        <source>Vintage3</source>
        <translation>復古 3</translation>
    </message>
    <message>
        <source>Vintage4</source>
        <translation>復古 4</translation>
    </message>
    <message>
        <source>Vintage5</source>
        <translation>復古 5</translation>
    </message>
    <message>
        <source>Vintage6</source>
        <translation>復古 6</translation>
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
        <translation>創意 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>創意 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>創意 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>創意 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>創意 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>創意 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>效果「%1」</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>貼上影像將放棄您的所有變更。&lt;br&gt;是否儲存變更？</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>離開此分頁將放棄您的所有變更。&lt;br&gt;是否儲存變更？</translation>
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
        <translation>效果群組</translation>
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
        <translation>熱門效果</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>彩色鏡片</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>暗角</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>藝術</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>復古</translation>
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
        <translation>創意</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>筆刷大小：</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>橡皮擦大小：</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>圖章大小：</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>貼上影像將導致選取範圍遺失</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>離開此分頁將導致選取範圍遺失</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>如何擦除物件：</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>詳細說明</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>如何擦除物件</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>強度：%1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>建立新預設集</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>重新命名預設集</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>目前影像尺寸為 %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>自動去除反光</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>自動移除</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手動模式</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>正在下載辨識庫，請稍候</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>筆刷</translation>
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
        <translation>正在偵測人臉，請稍候。</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>未在此照片中偵測到人臉，請嘗試其他圖片。</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>已成功找到人臉。</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>請選擇要修飾的人臉。</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>可下載的資源檔案已損壞。請檢查您的網路連線，重新啟動程式後重試</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>人臉辨識失敗，請使用手動模式</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>手指筆刷</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>放大筆刷</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>縮小筆刷</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>變形工具：</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>肌膚</translation>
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
        <translation>貼上影像將放棄您的所有修飾變更。&lt;br&gt;是否儲存變更？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;是否儲存變更？&lt;/b&gt;&lt;br&gt;如果離開，所有未儲存的變更都將遺失。</translation>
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
        <translation>筆刷大小：</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>擦除柔和度：</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>筆刷柔和度：</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> 強度：</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> 顏色強度：</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>眼睛放大</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>臉型</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>返回修飾清單</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>如何使用此修飾</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>自訂顏色</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>顏色 %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>自動校平</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>水平完美！</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>未找到水平線！</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>對齊：</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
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
        <translation>熱門</translation>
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
        <translation>按兩下進行編輯</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>邊框</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>旋轉文字</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>按字母旋轉文字</translation>
    </message>
    <message>
        <source>w</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>t</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>傾斜文字</translation>
    </message>
    <message>
        <source>p</source>
        <translation>透視</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>透視文字</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>字母角度</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>水平傾斜</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>垂直傾斜</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>水平透視</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>垂直透視</translation>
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
        <translation>魚眼</translation>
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
        <translation>快速增強</translation>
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
        <translation>邊框</translation>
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
        <translation>由於 %1 格式不支援透明度，您的影像將以白色背景儲存。要保留影像的透明區域，請將影像儲存為以下格式之一：%2。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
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
        <translation>由於記憶體限制，影像已調整大小以便處理</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>檔案已損壞，部分影像無法讀取。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Zantro 照片專案 (%1)</translation>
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
        <translation>開始投影片放映</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>符合</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>適應螢幕</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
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
        <translation>移動影像</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;按住 &lt;b&gt;Space&lt;/b&gt;+%1 並拖曳，或按兩下 %2，或使用&lt;b&gt;抓手&lt;/b&gt;工具 %3 來移動放大後的影像。&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;b&gt;是否儲存變更？&lt;/b&gt;&lt;br&gt;所有未儲存的變更都將遺失。</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>正在移動檔案...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>無法移動暫存目錄</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>無法移動暫存目錄，檔案位於同一位置</translation>
    </message>
</context>
</TS>
