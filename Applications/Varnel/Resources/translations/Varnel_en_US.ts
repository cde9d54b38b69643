<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Reset all adjustment sliders.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Create new album</source>
        <translation>Create new album</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Privacy:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Album name:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Input album name</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Album message:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Input message text</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Angle:</translation>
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
        <translation>Please rate our app in the AppStore</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>Deep</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>Enhance the photo automatically</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Auto enhance</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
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
        <translation>Restoring a photo</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Colorize photo</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Improve photo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>Is this your first time?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Try our amazing demo photo!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Last edited file:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Edit Image</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Magic Enhance</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Delete Photo</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Collage Presets</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Corner rounding:</translation>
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
        <translation>Swatches</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Picker</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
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
        <translation>Current color</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Choose color</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>You have finished the tour and are ready to start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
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
        <translation>Tools</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygonal Lasso</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Image settings</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacity:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Rounding radius:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Outline Color</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Shadow Color:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Shadow Angle:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Blur radius:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Shadow color</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Invert Proportions</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Lock aspect ratio</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Feature description</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Animation description</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Skip tour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Got it!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Auto Denoise</translation>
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
        <translation>Download Recovery Plugin</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Downloading the recovery plug-in</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</translation>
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
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Remove preset</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Add new preset</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Add effect to favourite</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Apply effect</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Cancel effect</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Random effect</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorithm will detect the boundary between the foreground and the background.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Brush (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>Brush (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>Smooth contours:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Lasso (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Lasso (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Deselect all selected areas</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Reset selection</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Adjust edges</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Mask brush</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorithm will detect the boundary between the foreground and the background.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Mask (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Mask (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Brush Size:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Brush Smooth:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Refine edge</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Refine Edge (Magic)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Remove background</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Use a transparent background</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Use this color as the new background: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Use a custom color as the new background: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Use a custom color as the new background: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Blur edges:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Shift edges:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>Adapt to background:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <translation>How to use the brush:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>How to use the lasso:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>How to use the edges refine:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>How to use the bg remove:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Selection tools</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Clone stamp</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Color difference:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Blur:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Erase selection</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Deselect all selected areas</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Reset Selection</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Source distance</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Start removing the selected objects.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Start Erasing</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Clone stamp: %1+click sets the source to copy from</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>File info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>lightButton</source>
        <translation>lightButton</translation>
    </message>
    <message>
        <source>%1 File Info</source>
        <translation>%1 file info</translation>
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
        <translation>Previous</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Show band</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Show or hide the file band</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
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
        <translation>How to erase and change photo background</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>I understand</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Random background</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Do not show</translation>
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
        <translation>To close the Lasso path, bring the cursor to the end circle</translation>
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
        <translation>Thank you for choosing Zantro software!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>We have special
discounts for you!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Register now and you will be among the first to know
about out special offers and sales.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>You may cancel subscription at any time.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Read Privacy Policy</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> About product</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Check for Updates…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferences...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Shortcuts</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Get More Zantro Software</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Try Zantro Solvari Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> Hide %1</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Hide Others</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Quit</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Get Zantro Orvanta</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Learn About Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Open Selection...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Save Selection...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>File Information</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Get More Zantro Software</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Try Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Get Zantro Orvanta</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Learn About Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>About Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Help Topics</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Video lessons</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contact support</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Leave feedback</translation>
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
        <translation> Language</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Theme</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro social</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>New preset</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>Name &quot;%1&quot; already exists, choose another one.</translation>
    </message>
</context>
<context>
    <name>OfferDemoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Welcome to Zantro Solvari!</source>
        <translation>Welcome to Zantro Solvari!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Take a short tour</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Start tour</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>No, thanks</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>Flipped horizontally</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>Rotated 180 degrees</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Flipped vertically</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Flipped vertically and rotated 90 degrees</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>Rotated 270 degrees</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Flipped vertically and rotated 270 degrees</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>Rotated 90 degrees</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Tungsten (incandescent light)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Fine weather</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Cloudy weather</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>Daylight fluorescent (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Day white fluorescent (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Cool white fluorescent (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>White fluorescent (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Standard light A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Standard light B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Standard light C</translation>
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
        <translation>ISO studio tungsten</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Other light source</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Night scene</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Close view</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Distant view</translation>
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
        <translation>Uncalibrated</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Auto bracket</translation>
    </message>
    <message>
        <source>none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>No flash</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Fired</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Fired, return light not detected</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Fired, return light detected</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Yes, did not fire</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Yes, compulsory</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Yes, compulsory, return light not detected</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Yes, compulsory, return light detected</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>No, compulsory</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>No, did not fire, return light not detected</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>No, auto</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Yes, auto</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Yes, auto, return light not detected</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Yes, auto, return light detected</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>No flash function</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>No, no flash function</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Yes, red-eye reduction</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Yes, red-eye reduction, return light not detected</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Yes, red-eye reduction, return light detected</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Yes, compulsory, red-eye reduction</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Yes, compulsory, red-eye reduction, return light not detected</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Yes, compulsory, red-eye reduction, return light detected</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>No, red-eye reduction</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>No, auto, red-eye reduction</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Yes, auto, red-eye reduction</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Yes, auto, red-eye reduction, return light not detected</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Yes, auto, red-eye reduction, return light detected</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Date created</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Date modified</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Camera maker</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Camera model</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>F number</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Exposure time</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Flash mode</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Focal length</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>Focal length in 35mm</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Scene capture</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Subject distance range</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Color space</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Resulution unit</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>X resolution</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y resolution</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Exposure mode</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>Digital zoom</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Format unknown</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>The automatic selection finds the main subject of the photo and marks it for you. Correct it with the brushes if something is missing.</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>Click &quot;Next step&quot; to refine the edges.</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Another size</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Current size</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Set size:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Constrain proportions</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <translation>Skin smoothing</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Wrinkles</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Blemishes</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Glare</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Foundation</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Blusher</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Eye widening</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Eye color</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Eye shadow</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Mascara</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Eyebrows</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Lipstick</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Teeth whitening</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Hair color</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Face shape</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>Reshape</translation>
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
        <translation>Retouch</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <translation>How to remove blemishes</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>How to remove wrinkles</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>How to remove glares</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>How to change eye color</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>How to add mascara</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>How to use reshape</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>How to remove the red-eye effect</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Set the brush size to slightly larger than the pupil.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Click on the pupil to remove the red-eye effect.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Rotate Anticlockwise</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rotate Clockwise</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Vertical flip</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Horizontal flip</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Auto Leveling</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Level tool</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Draw a guide to straighten out the image.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Use the Level Tool to draw a horizontal or vertical guide.</translation>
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
        <translation>Save Photo</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Saving photo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>File types</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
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
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Reset Selection</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Move Forward</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>Move to Front</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Move Backward</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>Move to Back</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Write your message here</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Write your hashtags here</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Save to directory</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Click for face detection</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation>Image have successfully uploaded to Facebook!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Open the post</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Open folder</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Input text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TextToolsWidget</name>
    <message>
        <source>Create a new text area.</source>
        <translation>Create a new text area.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Search fonts</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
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
        <translation>Italic</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Align Center</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Fill Color</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Outline Thickness:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Outline Color</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Outline:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Border Color</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Border Thickness:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Text position:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Align center horizontally</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Align center vertically</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Text Warp:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Add a balloon</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Add Balloon</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Figure:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>Figure position:</translation>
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
        <translation>Delete all text blocks from the image</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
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
        <translation>Compression</translation>
    </message>
</context>
<context>
    <name>UOM</name>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> inches</source>
        <translation> in</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> cm)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inches</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inches</translation>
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
        <translation>White balance</translation>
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
        <translation>File information</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>Or read the program in the training mode</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Try demo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Reset All</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Before / After</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>before/after</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>Hold B</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Drag &amp; Drop
your image here</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Choose file to upload</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>After</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Don&apos;t show this again</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Email address has been copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>An error has occurred. The program goes on; please save your work.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Please, enter the correct email address</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Luminance noise</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Color noise</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Sharpen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Privacy All</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Privacy Friends</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Privacy Me</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; of %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Here are the tools. Each button opens the settings of its tool in the panel below; the tour starts with the adjustments.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>The photo has just been enhanced automatically. Drag the sliders of the panel to fine-tune its light, color and detail.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>Want to see what has changed? This button compares the edited photo with the original.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Here are the original and the result side by side. Press the button again to go back to the single view.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Undo or redo your last steps here, or reset all changes to start again from the original.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Zoom in to look at the details, or fit the whole photo into the window.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Move to the previous or the next photo of the same folder.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>Happy with the result? Save the photo here, or share it.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Drag a slider to the left or to the right and watch the photo change.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>Click to start downloading</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Please wait, %1 is downloading</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 is not installed, and no download address is configured.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>We have a problem downloading resource,
please check your internet connection or contact our technical support.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>Help us improve!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>Thank you for using %1. Share with us your impressions and comments on working with the program.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Learn more...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>To report a problem with the program, contact technical support at %1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>Email must not be empty.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>Mail is not correct</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>Comment must not be empty.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Email address has been copied to the clipboard</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>The message could not be sent. Check the Internet connection and try again.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Previous image</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Next image</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Help Topics</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Reset hotkeys group to default</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>Chosen hotkey already used. Please select a different one.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>File actions</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Image actions</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Previous image</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Next image</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Compare side by side</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Show original</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Apply paste</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Discard paste</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Remove selection</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Start erasing</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Reset selection</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Pan (hold)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Infotip for the current tool</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>Show tip</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Don&apos;t show anymore</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>automatic adjustment</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>image quality</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>HDR lighting</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>haze detection</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>horizon detection</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>photo restoration</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>colorization</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>leveling</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>automatic selection</translation>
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
        <translation>Double click for edit</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>Press desired key</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>Couldn&apos;t register the specified hotkey. Please select a different one.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>file name</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>Updates cannot be checked: no update server is configured.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Updates cannot be checked now. Please try again later.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for updates</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>Please rate how willing you are to recommend %1 to your friends?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>No Recommend</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Recommend</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Please write a comment on your assessment. What do you like about the program? Or what is missing?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>Choose destination file</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>You have no permission to save to this folder.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Sharing</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Temp directory path</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatically check for updates</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Download updates in the background</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Send anonymous data to Zantro about the work of the program</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Save extended logs for technical support</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Save last session</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Learn more...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Choose destination directory</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Invalid temp directory path</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Erasing in progress, please wait…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>Processing the photo, please wait…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Open files</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Overwrite existing file?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Overwrite existing file?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Open in folder</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Remove GPS data</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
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
        <translation>None</translation>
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
        <translation>Auth error. Try again.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>Can&apos;t get albums list</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Not enought permission to get albums list</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Not enought permission to create album</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>Can&apos;t create album</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>Can&apos;t create temporary file</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>Can&apos;t save file for share</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Not enought permission to upload</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Upload error</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>Save to directory %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Privacy All</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Privacy Friends</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Privacy Me</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Share to feed</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>log in again</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>There are some conflict hotkeys. Do you want to reset?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Hotkey editor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>Auth error. Please try again.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>You are not authorised</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Logout: are you sure?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>Are you sure want to logout?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>Can&apos;t save file to directory</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>Fish eye</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygonal Lasso</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Other choices</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Retouch</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Remove Objects</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Remove Background</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Auto Restore</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Copy and Paste</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>Collage</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Undo 
changes</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Redo changes</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Redo 
changes</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Adjust Automatically</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>HDR Lighting</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Selection tools</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Double-click a slider&apos;s name to reset it.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Pasting the image leads to loss of selection.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Leaving the tab leads to loss of selection.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Brush smooth</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Brush opacity</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Brush selector</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Lasso smooth</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Lasso opacity</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Polygon smooth</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Polygon opacity</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygonal Lasso</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Wand size</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Wand smooth</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Wand opacity</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Wand sensitivity</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Wand selector</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Rectangle round angles</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Rectangle smooth</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Rectangle opacity</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Rectangle selector</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Eraser size</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Eraser smooth</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Eraser opacity</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Selection eraser</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>Your image is too large. Resize it to %1 × %2?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Old photos restore best from a sharp scan. The restored photo is grey: tick “Colorize photo” for natural colours.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Change the options after restoring: the photo updates at once, and Undo takes every step back.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Not downloaded yet</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Use this image as the new background</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Apply and save</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>Saving the photo applies the new background.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Erase Size:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Brush Size:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Show background remove guide</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Select the object</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Adjust edges</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Remove background</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Switching the tab will reset the current selection.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>AutoSegmentation did not find objects.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Pasting the image will discard all changes.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Leaving the tab will discard all changes.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Pasting the image leads to loss of selection.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Leaving the tab leads to loss of selection.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Use a custom color as the new background: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Detailed instructions</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Back to the previous step</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>About the automatic selection</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>Use the chosen image as the new background</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>Move and resize the cut-out</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Magnetic lasso</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Select the object</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Adjust edges</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Step 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Replace background</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background areas.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Postage stamp</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Instant photo</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Cut corners</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Double frame</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Crossed frame</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>Would you like to apply the selected border?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>The image is too large for this border.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Width external</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>Width internal</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Color external</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>Color internal</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Bottom height</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Corner size</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>Would you like to remove picture from collage?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Add Photo</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>Would you like to apply the selected collage?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>Can&apos;t paste image</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>The image is too large to paste.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>The image pasted before could not be applied, so the new image was not added.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Can&apos;t open file</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>Can&apos;t open chosen file</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>Social networks</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget</name>
    <message>
        <source>AutoDenoise</source>
        <translation>Auto Denoise</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Reduces the photo&apos;s noise automatically</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Denoise in progress, please wait…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Preset deletion</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>Are you sure to delete this preset?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Illuminated Room</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Faint Lamplight</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Concert</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Night Scene</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Main presets</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>User presets</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>There are no saved presets yet</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensity: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>Shape mask</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>Pale</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>Sandy</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Greenhouse</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Lamplight</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Lilac</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Twilight</translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation>Asphalt</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dramatic</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>Nostalgic</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>B&amp;W</translation>
    </message>
    <message>
        <source>Monet</source>
        <translation>Monet</translation>
    </message>
    <message>
        <source>Renoir</source>
        <translation>Renoir</translation>
    </message>
    <message>
        <source>Degas</source>
        <translation>Degas</translation>
    </message>
    <message>
        <source>Cézanne</source>
        <translation>Cézanne</translation>
    </message>
    <message>
        <source>Matisse</source>
        <translation>Matisse</translation>
    </message>
    <message>
        <source>Gauguin</source>
        <translation>Gauguin</translation>
    </message>
    <message>
        <source>Seurat</source>
        <translation>Seurat</translation>
    </message>
    <message>
        <source>Pissarro</source>
        <translation>Pissarro</translation>
    </message>
    <message>
        <source>Sisley</source>
        <translation>Sisley</translation>
    </message>
    <message>
        <source>Manet</source>
        <translation>Manet</translation>
    </message>
    <message>
        <source>Turner</source>
        <translation>Turner</translation>
    </message>
    <message>
        <source>Constable</source>
        <translation>Constable</translation>
    </message>
    <message>
        <source>Vermeer</source>
        <translation>Vermeer</translation>
    </message>
    <message>
        <source>Rembrandt</source>
        <translation>Rembrandt</translation>
    </message>
    <message>
        <source>Rubens</source>
        <translation>Rubens</translation>
    </message>
    <message>
        <source>Titian</source>
        <translation>Titian</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>Raphael</translation>
    </message>
    <message>
        <source>Botticelli</source>
        <translation>Botticelli</translation>
    </message>
    <message>
        <source>Caravaggio</source>
        <translation>Caravaggio</translation>
    </message>
    <message>
        <source>Velázquez</source>
        <translation>Velázquez</translation>
    </message>
    <message>
        <source>Goya</source>
        <translation>Goya</translation>
    </message>
    <message>
        <source>El Greco</source>
        <translation>El Greco</translation>
    </message>
    <message>
        <source>Dürer</source>
        <translation>Dürer</translation>
    </message>
    <message>
        <source>Bruegel</source>
        <translation>Bruegel</translation>
    </message>
    <message>
        <source>Klimt</source>
        <translation>Klimt</translation>
    </message>
    <message>
        <source>Schiele</source>
        <translation>Schiele</translation>
    </message>
    <message>
        <source>Munch</source>
        <translation>Munch</translation>
    </message>
    <message>
        <source>Kandinsky</source>
        <translation>Kandinsky</translation>
    </message>
    <message>
        <source>Klee</source>
        <translation>Klee</translation>
    </message>
    <message>
        <source>Chagall</source>
        <translation>Chagall</translation>
    </message>
    <message>
        <source>Modigliani</source>
        <translation>Modigliani</translation>
    </message>
    <message>
        <source>Miró</source>
        <translation>Miró</translation>
    </message>
    <message>
        <source>Magritte</source>
        <translation>Magritte</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>Hopper</translation>
    </message>
    <message>
        <source>Whistler</source>
        <translation>Whistler</translation>
    </message>
    <message>
        <source>Sargent</source>
        <translation>Sargent</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Night lights</translation>
    </message>
    <message>
        <source>BokehNew</source>
        <translation>Bokeh 2</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Sunshine</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>Grungy</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>Vintage grunge</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>Vignette 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>Vignette 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>Vignette 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>Vignette 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>Vignette 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>Vignette 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>Vignette 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>Vignette 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>Vignette 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>Vignette 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Strong details</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acid</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Gray acid</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelate</translation>
    </message>
    <message>
        <source>Vintage1</source>
        <translation>Vintage 1</translation>
    </message>
    <message>
        <source>Vintage2</source>
        <translation>Vintage 2</translation>
    </message>
    <message>
        <source>Vintage3</source>
        <translation>Vintage 3</translation>
    </message>
    <message>
        <source>Vintage4</source>
        <translation>Vintage 4</translation>
    </message>
    <message>
        <source>Vintage5</source>
        <translation>Vintage 5</translation>
    </message>
    <message>
        <source>Vintage6</source>
        <translation>Vintage 6</translation>
    </message>
    <message>
        <source>LightLeaks1</source>
        <translation>Light leaks 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Light leaks 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Light leaks 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Light leaks 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Light leaks 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Light leaks 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Light leaks 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Color fantasy 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Color fantasy 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Color fantasy 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Color fantasy 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Color fantasy 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Color fantasy 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Color fantasy 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Color fantasy 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Color fantasy 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Color fantasy 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>Creative 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>Creative 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>Creative 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>Creative 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>Creative 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>Creative 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>The effect “%1”</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>Effect groups</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>All effects</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Favourite effects</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Popular effects</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Colored Glasses</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>LightLeaks</source>
        <translation>Light Leaks</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Color Fantasy</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Creative</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Brush size:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Eraser size:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Stamp size:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Pasting the image leads to loss of selection</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Leaving the tab leads to loss of selection</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>How to erase objects:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Detailed instructions</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>How to erase objects</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensity: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Create new preset</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Rename preset</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>Current image size is %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Unglare automatically</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Remove automatically</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Please wait while recognition library is being downloaded</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Please wait while faces are being detected.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>No faces have been detected on this photo. Please try another picture.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>The face has been successfully found.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Please choose the face you want to retouch.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>Downloadable resource file corrupted. Check your internet connection, restart program and try again</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>Face recognition failed. Please use the manual mode</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Finger brush</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Enlarge brush</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Shrink brush</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Reshape tools:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Eyes</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Lips</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Erase Size:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Brush Size:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Erase Softness:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Brush Softness:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Intensity:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Color intensity:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Eye widening</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Face Shape</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Back to the retouch list</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>How to use this retouch</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Custom color</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Color %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>Auto leveling</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>Ideal horizon!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>No horizon found!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignment:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::FontFamilyCombobox</name>
    <message>
        <source>LastUse</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popular</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Double click to edit</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>Rotate text</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>Rotate text with letters</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>Shear text</translation>
    </message>
    <message>
        <source>p</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>Perspective text</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Letter angle</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Horizontal shear</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Vertical shear</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>Horizontal perspective</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>Vertical perspective</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation>Fish-eye</translation>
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
        <translation>Fast enhance</translation>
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
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>Due to memory limitation image was resized for processing</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>The file is damaged; part of the image could not be read.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Zantro photo project (%1)</translation>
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
        <translation>Start slideshow</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Move image</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or double-press %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Files are moving...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>Unable to move temp dir</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>Unable to move temp dir, files are at the same place</translation>
    </message>
</context>
</TS>
