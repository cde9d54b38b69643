<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create new album</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Privacy:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Album name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Input album name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Album message:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Input message text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0°</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AppStoreFeedbackWidget</name>
    <message>
        <source>Please rate our app in the AppStore</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ButtonWithGif</name>
    <message>
        <source>gif</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CheckBoxEmu</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last edited file:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Swatches</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Picker</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>reset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply effect</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel effect</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileWatcherWidget</name>
    <message>
        <source>&lt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show band</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>show / hide band</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>del</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>InfoTipWidgetBase</name>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Preferences...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Shortcuts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Hide %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Hide Others</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hideOther</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Quit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>mac</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open project...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recent projects</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save project as...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save project as</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Selection...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Selection...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>win</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video lessons</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contact support</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leave feedback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vkontakte</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VKONTAKTE_URL_menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Odnoklassniki</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ODNOKLASSNIKI_URL_menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Facebook</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FACEBOOK_URL_menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instagram</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>INSTAGRAM_URL_menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Youtube</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>YOU_TUBE_URL_menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Language</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Theme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zantro social</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PresetButton</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fluorescent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fine weather</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shade</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Standard light A</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Standard light B</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Standard light C</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>D55</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>D65</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>D75</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>D50</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ISO studio tungsten</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Other light source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Night scene</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close view</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Distant view</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>sRGB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adobe RGB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Soft</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto bracket</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No flash</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fired</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No, compulsory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No, auto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, auto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No flash function</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No, no flash function</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date created</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date modified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera maker</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>F number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exposure time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flash mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Focal length</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Light source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scene capture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subject distance range</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color space</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resulution unit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>X resolution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Y resolution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exposure mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>White balance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Digital zoom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Format unknown</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>reset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reflection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>|</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vertical flip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>_</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Angle:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>#AEDF71</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Level tool</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>infoLabel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save Photo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saving photo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File types</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>headline</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move to Front</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move Backward</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move to Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>album</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>privacy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>about</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Write your message here</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tag</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save to directory</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open the post</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Input text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TiffOptions</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WhiteBalanceWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>White balance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hintButton</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WorkspaceController</name>
    <message>
        <source>Image_%1.%2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WorkspaceWidget</name>
    <message>
        <source>File information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try demo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Before / After</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>before/after</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hold b</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files are moving...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Privacy Me</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Learn more...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>prevImage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>nextImage</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model pack %1, which is not installed. To install it, copy %2 into %3.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This feature needs the model packs %1, which are not installed. To install them, copy %2 into %3.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::KeySequenceEdit</name>
    <message>
        <source>reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Double click for edit</source>
        <comment>Double click for edit</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Recommend</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recommend</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temp directory path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save last session</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Learn more...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open in folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::TiffOptions</name>
    <message>
        <source>PackBits</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LZW</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ZIP</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShareDialog</name>
    <message>
        <source>Auth error. Try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Upload error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Privacy All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Privacy Me</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Share to feed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>relog</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You are not authorised</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Redo changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>center</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selection tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Need double click</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Favourite effects</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Popular effects</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Textures</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vignette</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vintage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LightLeaks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Creative</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rename preset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No horizon found!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alignment:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::WidgetWithTooltipButton</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fast enhance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hintButton</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::WindowDimmerFrame</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceScaleWidget</name>
    <message>
        <source>S</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start slideshow</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>fit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fit to screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move image</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rotateLeft</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rotateRight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>flipVer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>flipHor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete Photo</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;-</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Spacing:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BorderWidget</name>
    <message>
        <source>&lt;-</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rounding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Width external</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Width internal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color external</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color internal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bottom height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Corner size</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lasso</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Editing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Opacity:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thickness:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Circuit Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blur radius:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brush</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wand</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clone stamp</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color difference:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blur:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erase selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Source distance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Erasing</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Eraser size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stamp size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TextToolsWidget</name>
    <message>
        <source>Create a new text area.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>darkButton</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Test search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>textToolButton</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fill Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Outline Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Outline:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Border:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text position:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align top</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align center vertically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text Warp:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add balloon</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Balloon</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Figure:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Figure position:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete all text blocks from the image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rotate text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rl</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>t</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shear text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>p</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Perspective text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>directionAngleName</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>verticalShearName</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>waveSliderName</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>arcSliderName</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::FontFamilyCombobox</name>
    <message>
        <source>LastUse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Popular</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished" />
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
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Eyes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lips</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BrushWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to remove glares</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to change eye color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to add mascara</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to use reshape</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erase Size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brush Size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Shape</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hintButton</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brush</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>toolLabel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brush (+)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brush (-)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erase</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lasso</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adjust edges</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mask brush</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mask (+)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mask (-)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brush Size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refine edge</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blur edges:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shift edges:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>reset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erase Size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brush Size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1. Select the object</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3. Remove background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Random background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>autoDenoise</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget</name>
    <message>
        <source>AutoDenoise</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dusk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Party</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Concert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Night Scene</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EffectPresetSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add new preset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User presets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EraseBackgroundTooltip</name>
    <message>
        <source>How to use the brush:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GuideWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>I understand</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gif</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select the object</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Step 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adjust edges</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Step 3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Repace background</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RetouchSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Retouch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove automatically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manual mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erase</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Improve photo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Downloading the recovery plug-in</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do not show</source>
        <translation type="unfinished" />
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
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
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
</TS>
