<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichting</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hoge lichten</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Schaduwen</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Verscherpen</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Vervagen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Kleurtoon</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Alle schuifregelaars herstellen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Create new album</source>
        <translation>Nieuw album maken</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Privacy:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Albumnaam:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Voer albumnaam in</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Albumbericht:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Voer berichttekst in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Hoek:</translation>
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
        <translation>Beoordeel onze app in de AppStore</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;De toepassing wordt opnieuw gestart.&lt;/b&gt;&lt;br&gt;Wil je doorgaan?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>Diep</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>Foto automatisch verbeteren</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Automatisch verbeteren</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Een foto herstellen</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Foto inkleuren</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Foto verbeteren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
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
        <translation>Terug</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>BrushWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>Is dit je eerste keer?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Probeer onze geweldige demofoto!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Laatst bewerkt bestand:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Afbeelding bewerken</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Magisch verbeteren</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Foto verwijderen</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Grootte</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Collagevoorinstellingen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Hoekafronding:</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Stalen</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipet</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Huidige kleur</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Kleur kiezen</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>U hebt de rondleiding voltooid en kunt beginnen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginnen</translation>
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Veelhoeklasso</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Afbeeldingsinstellingen</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Dekking:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Afrondingsstraal:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Dikte:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Contourkleur</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Schaduwkleur:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Schaduwhoek:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Vervagingsstraal:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schaduwkleur</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Verhoudingen omdraaien</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Beeldverhouding vergrendelen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Beschrijving van de functie</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Beschrijving van de animatie</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Rondleiding overslaan</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Ruisonderdrukking</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Auto-ruisonderdrukking</translation>
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation>Herstelplug-in downloaden</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Herstelplug-in wordt gedownload</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Met het rechtzetgereedschap zet je je afbeeldingen eenvoudig recht. Klik en sleep op de afbeelding om een lijn te trekken die horizontaal of verticaal moet zijn. De afbeelding wordt dan automatisch gedraaid en bijgesneden volgens de hulplijn.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;Stel een bronpunt in om te klonen!&lt;/b&gt;&lt;br&gt;Houd de toets %1 ingedrukt en klik met de linkermuisknop op het gebied dat je wilt klonen. Laat daarna de toets %1 los en schilder over het gebied dat je wilt wissen.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>Houd de toets %1 ingedrukt en klik met de linkermuisknop op het gebied dat je wilt klonen. Laat daarna de toets %1 los en schilder over het gebied dat je wilt wissen.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>Met de toverstaf selecteer je met één klik gebieden met vergelijkbare kleuren. Met de tolerantie bepaal je hoeveel kleuren één klik selecteert.</translation>
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation>Voorinstelling hernoemen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Voorinstelling verwijderen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Nieuwe voorinstelling toevoegen</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Effect aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Effect toepassen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Effect annuleren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Willekeurig effect</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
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
        <translation>Penseel</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Voorgrondpenseel&lt;/b&gt;&lt;br&gt;
Markeer met het voorgrondpenseel voorgrondgebieden of objecten. Op basis van je selectie herkent het algoritme de grens tussen voorgrond en achtergrond.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Penseel (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Achtergrondpenseel&lt;/b&gt;&lt;br&gt;
Markeer met het achtergrondpenseel de achtergrondgebieden die moeten worden verwijderd. Alles buiten de gele grens wordt gewist.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>Penseel (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>Contouren gladmaken:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Selectiegum&lt;/b&gt;&lt;br&gt;
Delen van de voorgrond- of achtergrondselectie wissen.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Uitzondering</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Lasso plus&lt;/b&gt;&lt;br&gt;
Lasso gebruiken.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Lasso (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Lasso min&lt;/b&gt;&lt;br&gt;
Lasso gebruiken -</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Lasso (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Selectie van alle gebieden opheffen</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Selectie herstellen</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Randen aanpassen</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Maskerpenseel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Voorgrondmasker&lt;/b&gt;&lt;br&gt;
Markeer met het voorgrondpenseel voorgrondgebieden of objecten. Op basis van je selectie herkent het algoritme de grens tussen voorgrond en achtergrond.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Masker (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Achtergrondmasker&lt;/b&gt;&lt;br&gt;
Markeer met het achtergrondpenseel de achtergrondgebieden die moeten worden verwijderd. Alles buiten de gele grens wordt gewist.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Masker (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Penseelgrootte:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Penseelvloeiendheid:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Rand verfijnen</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Rand verfijnen (magisch)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Achtergrond verwijderen</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Transparante achtergrond gebruiken</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Deze kleur als nieuwe achtergrond gebruiken: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Aangepaste kleur als nieuwe achtergrond gebruiken: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Aangepaste kleur als nieuwe achtergrond gebruiken: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Open een afbeeldingsbestand om als nieuwe achtergrond te gebruiken.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Afbeeldingsbestand</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Randen vervagen:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Randen verschuiven:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>Aanpassen aan achtergrond:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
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
        <translation>Zo gebruik je het penseel:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>Zo gebruik je de lasso:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>Zo verfijn je de randen:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>Zo verwijder je de achtergrond:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Selectiegereedschappen</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Toverstaf</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Kloonstempel</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Kleurverschil:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Vervagen:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Selectie wissen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Selectie van alle gebieden opheffen</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Selectie herstellen</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Bronafstand</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Begin met het verwijderen van de geselecteerde objecten.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Wissen starten</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Kloonstempel: %1+klik stelt de bron in</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>Bestandsinformatie</translation>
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
        <translation>Bestandsinformatie van %1</translation>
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
        <translation>Vorige</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Strook tonen</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Strook tonen of verbergen</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Hoofd</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
</context>
<context>
    <name>GuideWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation>Zo wis en vervang je de fotoachtergrond</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Willekeurige achtergrond</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>Niet meer tonen</translation>
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation>Breng de cursor naar de eindcirkel om het lassopad te sluiten</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation>Bedankt dat je voor Zantro-software hebt gekozen!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>We hebben speciale
kortingen voor je!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Registreer je nu en hoor als eerste
over onze speciale aanbiedingen en uitverkopen.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>Je kunt je abonnement op elk moment opzeggen.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>Door je aan te melden, stem je in met het ontvangen van onze marketing-e-mails en ga je ermee akkoord dat Zantro je persoonsgegevens gebruikt volgens ons privacybeleid.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Privacybeleid lezen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> Over het product</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Controleren op updates…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Voorkeuren...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Sneltoetsen</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Meer Zantro-software</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Probeer Zantro Solvari Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> %1 verbergen</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Andere verbergen</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Stoppen</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Zantro Orvanta downloaden</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Meer over Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Project openen...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Recente projecten</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Project opslaan als...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Project opslaan als</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Selectie openen...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Selectie opslaan...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Bestandsinformatie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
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
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Meer Zantro-software</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Probeer Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Zantro Orvanta downloaden</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Meer over Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>Over Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Helponderwerpen</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Videolessen</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contact met support</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Feedback geven</translation>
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
        <translation> Taal</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Thema</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro Social</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>Nieuwe voorinstelling</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bijschrift</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>De naam &quot;%1&quot; bestaat al. Kies een andere.</translation>
    </message>
</context>
<context>
    <name>OfferDemoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Welcome to Zantro Solvari!</source>
        <translation>Welkom bij Zantro Solvari!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Volg een korte rondleiding</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Rondleiding starten</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Nee, bedankt</translation>
    </message>
</context>
<context>
    <name>PipetteWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>Horizontaal gespiegeld</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>180 graden gedraaid</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Verticaal gespiegeld</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Verticaal gespiegeld en 90 graden gedraaid</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>270 graden gedraaid</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Verticaal gespiegeld en 270 graden gedraaid</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>90 graden gedraaid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Daglicht</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Tl-licht</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Kunstlicht (gloeilamp)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flitser</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Zonnig</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Bewolkt</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Schaduw</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>Daglicht-tl-licht (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Neutraalwit tl-licht (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Koelwit tl-licht (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>Warmwit tl-licht (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Standaardlicht A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Standaardlicht B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Standaardlicht C</translation>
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
        <translation>ISO-studiokunstlicht</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Andere lichtbron</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschap</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Nachtscène</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Dichtbij</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Veraf</translation>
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
        <translation>Niet gekalibreerd</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Zacht</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Automatische bracketing</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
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
        <translation>Geen flits</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Geflitst</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Geflitst, geen teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Geflitst, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Ja, niet geflitst</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Ja, verplicht</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Ja, verplicht, geen teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Ja, verplicht, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>Nee, verplicht</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>Nee, niet geflitst, geen teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>Nee, automatisch</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Ja, automatisch</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Ja, automatisch, geen teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Ja, automatisch, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Geen flitsfunctie</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>Nee, geen flitsfunctie</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Ja, rode-ogenreductie</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Ja, rode-ogenreductie, geen teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Ja, rode-ogenreductie, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Ja, verplicht, rode-ogenreductie</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Ja, verplicht, rode-ogenreductie, geen teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Ja, verplicht, rode-ogenreductie, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>Nee, rode-ogenreductie</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>Nee, automatisch, rode-ogenreductie</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Ja, automatisch, rode-ogenreductie</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Ja, automatisch, rode-ogenreductie, geen teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Ja, automatisch, rode-ogenreductie, teruggekaatst licht gedetecteerd</translation>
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
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Cameramerk</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Cameramodel</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>Diafragmagetal</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Belichtingstijd</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Flitsmodus</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>Brandpuntsafstand (35mm-equivalent)</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Lichtbron</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Scènetype</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Onderwerpafstand</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Kleurruimte</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Resolutie-eenheid</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>X-resolutie</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y-resolutie</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Scherpte</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Belichtingsmodus</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Witbalans</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Onbekende indeling</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>Automatische segmentatie</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>Klik op &quot;Volgende stap</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Andere grootte</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Huidige grootte</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Grootte instellen:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Verhoudingen behouden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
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
        <translation>Huid gladmaken</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Rimpels</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Oneffenheden</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Glans</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Foundation</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Rode ogen</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Ogen vergroten</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Oogkleur</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Oogschaduw</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Mascara</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Wenkbrauwen</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Lippenstift</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Tanden bleken</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Haarkleur</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Gezichtsvorm</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>Vervormen</translation>
    </message>
</context>
<context>
    <name>RetouchSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retoucheren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation>Zo verwijder je oneffenheden</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>Zo verwijder je rimpels</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>Zo verwijder je glans</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>Zo verander je de oogkleur</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>Zo breng je mascara aan</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>Zo gebruik je Vervormen</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>Zo verwijder je het rode-ogeneffect</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Stel de penseelgrootte iets groter in dan de pupil.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Klik op de pupil om het rode-ogeneffect te verwijderen.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflectie</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Hoek:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Automatisch rechtzetten</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Rechtzetgereedschap</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Teken een hulplijn om de afbeelding recht te zetten.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Teken met het rechtzetgereedschap een horizontale of verticale hulplijn.</translation>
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
        <translation>Foto opslaan</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Foto opslaan</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Bestandstypen</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Grootte: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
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
        <translation>Selectie omkeren</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Selectie wissen</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Selectie herstellen</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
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
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Schrijf hier je bericht</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Schrijf hier je hashtags</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Opslaan in map</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>CUDA&amp;#8482;-versnelling van NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; is uitgeschakeld in het NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Configuratiescherm. Om CUDA&amp;#8482;-versnelling voor Zantro Cantorel in te schakelen, selecteer je &lt;b&gt;Krachtige NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;-processor&lt;/b&gt; als voorkeursgrafische processor in het NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Configuratiescherm.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Uitgebreide instructies&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>Helaas ondersteunt het huidige stuurprogramma van de videokaart geen CUDA&amp;#8482;-versnelling van NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;.&lt;br&gt;&lt;br&gt;Je kunt een eerdere versie van het NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;-stuurprogramma installeren om CUDA&amp;#8482;-versnelling in te schakelen. Download hiervoor het installatiepakket en volg de instructies van de fabrikant om het stuurprogramma te installeren.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Stuurprogramma downloaden&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Klik voor gezichtsherkenning</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation>De afbeelding is geüpload naar Facebook!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Bericht openen</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Voer tekst in</translation>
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
        <translation>Een nieuw tekstvak maken.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Lettertypen zoeken</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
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
        <translation>Cursief</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Vulkleur</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Contourdikte:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Contourkleur</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contour:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Achtergrond:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Randkleur</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Randdikte:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Tekstpositie:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Verticaal centreren</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Onder uitlijnen</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Tekstvervorming:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Tekstballon toevoegen</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Tekstballon toevoegen</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Vorm:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>Positie van vorm:</translation>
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
        <translation>Alle tekstblokken uit de afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Vorm</translation>
    </message>
</context>
<context>
    <name>TiffOptions</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressie</translation>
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
        <translation> inch</translation>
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
        <translation>procent</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inch</translation>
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
        <translation>procent</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inch</translation>
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Witbalans</translation>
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
        <translation>Afbeelding_%1.%2</translation>
    </message>
</context>
<context>
    <name>WorkspaceWidget</name>
    <message>
        <source>File information</source>
        <translation>Bestandsinformatie</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>Of leer het programma kennen in de trainingsmodus</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Demo proberen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Voor / Na</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>voor/na</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>houd B ingedrukt</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Sleep je afbeelding
hierheen</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Bestand kiezen om te uploaden</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Voor</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Dit niet meer tonen</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Het e-mailadres is naar het klembord gekopieerd</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>Er is een fout opgetreden. Het programma blijft actief; sla je werk op.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Voer een geldig e-mailadres in</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Luminantieruis</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Kleurruis</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Straal</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Verscherpen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Iedereen</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Vrienden</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Alleen ik</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Delen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stap &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; van %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Dit zijn de gereedschappen. Elke knop opent de instellingen van zijn gereedschap in het paneel eronder; de rondleiding begint met de aanpassingen.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>De foto is zojuist automatisch verbeterd. Versleep de schuifregelaars in het paneel om licht, kleur en details bij te stellen.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>Wilt u zien wat er veranderd is? Deze knop vergelijkt de bewerkte foto met het origineel.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Hier staan het origineel en het resultaat naast elkaar. Klik nogmaals op de knop om terug te gaan naar de enkele weergave.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Maak hier uw laatste stappen ongedaan of voer ze opnieuw uit, of herstel alle wijzigingen om opnieuw te beginnen met het origineel.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Zoom in om de details te bekijken, of pas de hele foto in het venster.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Ga naar de vorige of volgende foto in dezelfde map.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>Tevreden met het resultaat? Sla de foto hier op of deel hem.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Versleep een schuifregelaar naar links of rechts en zie de foto veranderen.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>Klik om de download te starten</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Even geduld, %1 wordt gedownload</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>Er is een probleem bij het downloaden van %1, 
 controleer je internetverbinding of neem contact op met onze technische ondersteuning.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 is niet geïnstalleerd en er is geen downloadadres ingesteld.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>Er is een probleem bij het downloaden van de bron,
controleer je internetverbinding of neem contact op met onze technische ondersteuning.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>Help ons te verbeteren!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>Sta %1 toe ons anonieme gegevens te sturen over hoe je het programma gebruikt. Deze gegevens bevatten geen persoonlijk identificeerbare informatie en worden alleen gebruikt om onze software te verbeteren.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>Bedankt voor het gebruik van %1. Deel je indrukken en opmerkingen over het werken met het programma met ons.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Meer informatie...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>Door je e-mailadres te versturen, ga je akkoord met het ontvangen van informatie van ons per e-mail en met de verwerking van persoonsgegevens volgens het privacybeleid van Zantro.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>Neem contact op met de technische ondersteuning via %1 om een probleem met het programma te melden</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>E-mail mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>E-mailadres is onjuist</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>Opmerking mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Het e-mailadres is naar het klembord gekopieerd</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>Het bericht kon niet worden verzonden. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Ontdekken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Vorige afbeelding</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Volgende afbeelding</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Helponderwerpen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Sneltoetsgroep herstellen naar standaard</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>De gekozen sneltoets wordt al gebruikt. Kies een andere.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Bestandsacties</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Penseelgrootte</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Afbeeldingsacties</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Vorige afbeelding</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Volgende afbeelding</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Grotere penseel</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Kleinere penseel</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Naast elkaar vergelijken</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Origineel tonen</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Plakken toepassen</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Plakken verwerpen</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Selectie verwijderen</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Wissen starten</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Selectie herstellen</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Verschuiven (ingedrukt houden)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Infotip voor het huidige gereedschap</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>Tip tonen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Niet meer tonen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>Deze functie heeft het model voor %1 nodig, dat niet is geïnstalleerd. Kopieer het pakket naar de map van het programma om het te installeren.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>Deze functie heeft de modellen voor %1 nodig, die niet zijn geïnstalleerd. Kopieer de pakketten naar de map van het programma om ze te installeren.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>automatische aanpassing</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>beeldkwaliteit</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>HDR-belichting</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>nevelherkenning</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>horizonherkenning</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>fotoherstel</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>inkleuring</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>uitlijning</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>automatische selectie</translation>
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
        <translation>Dubbelklik om te bewerken</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>Druk op de gewenste toets</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>Kan de opgegeven sneltoets niet registreren. Kies een andere.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>bestandsnaam</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>Kan niet op updates controleren: er is geen updateserver ingesteld.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Er kan nu niet op updates worden gecontroleerd. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>Hoe waarschijnlijk is het dat je %1 aan je vrienden aanbeveelt?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>Niet aanbevelen</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Aanbevelen</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Licht je beoordeling toe. Wat vind je goed aan het programma? Of wat mis je?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>Doelbestand kiezen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>Je hebt geen toestemming om in deze map op te slaan.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>Pipet</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Pad van tijdelijke map</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Updates op de achtergrond downloaden</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Anonieme gegevens over het programmagebruik naar Zantro sturen</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Uitgebreide logboeken opslaan voor technische ondersteuning</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Laatste sessie opslaan</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Meer informatie...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Doelmap kiezen</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Ongeldig pad voor tijdelijke map</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>Bezig met verwerken...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Bezig met wissen, even geduld…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>De foto wordt bewerkt, even geduld…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Bestanden openen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Bestaand bestand overschrijven?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Bestaand bestand overschrijven?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>Metagegevens zijn speciale gegevens die
 allerlei informatie opslaan: van je 
 cameragegevens tot GPS-informatie, datum
 en tijd van de opname, enz.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Openen in map</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>GPS-gegevens verwijderen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Alle &lt;a href=&quot;#&quot;&gt;metagegevens&lt;/a&gt; verwijderen&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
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
        <translation>Geen</translation>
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
        <translation>Aanmeldfout. Probeer opnieuw.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>Kan albumlijst niet ophalen</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Onvoldoende rechten om de albumlijst op te halen</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Onvoldoende rechten om een album te maken</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>Kan album niet maken</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>Kan tijdelijk bestand niet maken</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>Kan bestand om te delen niet opslaan</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Onvoldoende rechten om te uploaden</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Uploadfout</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>Opslaan in map %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Iedereen</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Vrienden</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Alleen ik</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Delen in feed</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>opnieuw aanmelden</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>Sommige sneltoetsen conflicteren. Wil je ze herstellen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Sneltoetseditor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>Aanmeldfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>Je bent niet aangemeld</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;Je bent aangemeld als&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Afmelden: weet je het zeker?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>Weet je zeker dat je wilt afmelden?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>Kan bestand niet in map opslaan</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>Visoog</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Veelhoekige lasso</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Andere keuzes</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Retoucheren</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Objecten verwijderen</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Achtergrond verwijderen</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Lijsten</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Ruis verwijderen</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Automatisch herstel</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Kopiëren en plakken</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Formaat wijzigen</translation>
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
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Ongedaan
maken</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Opnieuw
uitvoeren</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Automatisch aanpassen</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>HDR-belichting</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Selectiegereedschappen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selectiegereedschappen&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Beschrijving van de selectiegereedschappen.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Dubbelklik op de naam van een schuifregelaar om deze terug te zetten.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Als je de afbeelding plakt, gaat de selectie verloren.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Als je het tabblad verlaat, gaat de selectie verloren.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Grootte penseel</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Afvlakking penseel</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Dekking penseel</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Penseelselectie</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Afvlakking lasso</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Dekking lasso</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Afvlakking veelhoek</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Dekking veelhoek</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Veelhoekige lasso</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Grootte toverstaf</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Afvlakking toverstaf</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Dekking toverstaf</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Gevoeligheid toverstaf</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Toverstafselectie</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Afgeronde hoeken rechthoek</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Afvlakking rechthoek</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Dekking rechthoek</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Rechthoekselectie</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Grootte gum</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Afvlakking gum</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Dekking gum</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Selectiegum</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Witbalans&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Klik op het pipetpictogram. Zoek een witte of bijna witte plek op je foto en klik erop. De witbalans wordt automatisch aangepast.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;Zo herstel je een foto:&lt;/P&gt;											&lt;P&gt;%1 De afbeelding wordt grijswaarden.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>De afbeelding is te groot. Verkleinen tot %1 × %2?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>Er is een probleem bij het downloaden, 
 controleer je internetverbinding of neem contact op met onze technische ondersteuning.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Oude foto’s herstellen het best vanuit een scherpe scan. De herstelde foto is grijs: vink ‘Foto inkleuren’ aan voor natuurlijke kleuren.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Wijzig de opties na het herstellen: de foto wordt meteen bijgewerkt en Ongedaan maken zet elke stap terug.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Nog niet gedownload</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Deze afbeelding als nieuwe achtergrond gebruiken</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Toepassen en opslaan</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>Bij het opslaan van de foto wordt de nieuwe achtergrond toegepast.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Gumgrootte:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Penseelgrootte:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Handleiding voor achtergrond verwijderen tonen</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Selecteer het object</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Randen aanpassen</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Achtergrond verwijderen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Als je van tabblad wisselt, wordt de huidige selectie hersteld.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>Automatische segmentatie heeft geen objecten gevonden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Als je de afbeelding plakt, worden alle wijzigingen verworpen.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Als je het tabblad verlaat, worden alle wijzigingen verworpen.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Als je de afbeelding plakt, gaat de selectie verloren.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Als je het tabblad verlaat, gaat de selectie verloren.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Aangepaste kleur als nieuwe achtergrond gebruiken: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Uitgebreide instructies</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Terug naar de vorige stap</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>Over de automatische selectie</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>De gekozen afbeelding als nieuwe achtergrond gebruiken</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>De uitsnede verplaatsen en schalen</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Magnetische lasso</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Stap 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Selecteer het object</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Stap 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Randen aanpassen</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Stap 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Achtergrond vervangen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Penseel. Markeer met %1 het voorgrond-&lt;br/&gt;object dat je wilt behouden en met %2 de&lt;br/&gt;achtergrondgebieden.&lt;/P&gt;											&lt;P&gt;B. Lasso. Omlijn met %3 het object en&lt;br/&gt;met %4 de achtergrondgebieden.&lt;/P&gt;											&lt;P&gt;C. Klik op &quot;Volgende stap&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Corrigeer met het maskerpenseel het&lt;br/&gt;geselecteerde gebied. %1 voegt toe aan het masker, %2&lt;br/&gt;trekt ervan af.&lt;/PSmall&gt;											&lt;P&gt;B. Verfijn de selectie indien nodig met het&lt;br/&gt;%3 verfijningspenseel.&lt;/P&gt;											&lt;P&gt;C. Klik op &quot;Volgende stap&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Kies de achtergrondkleur of klik op &quot;Afbeelding&lt;br/&gt;toevoegen&quot;.&lt;/P&gt;											&lt;P&gt;B. Vervaag en verschuif de randen indien nodig met&lt;br/&gt;de schuifregelaars &quot;Randen vervagen&quot; en &quot;Randen verschuiven&quot;.&lt;/P&gt;											&lt;P&gt;C. Klik op &quot;Toepassen&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dubbel</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Effen</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Postzegel</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Instantfoto</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Afgeschuinde hoeken</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Dubbele lijst</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Gekruiste lijst</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>Wil je de geselecteerde rand toepassen?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>De afbeelding is te groot voor deze rand.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Afronding</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Breedte buiten</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>Breedte binnen</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Kleur buiten</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>Kleur binnen</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Hoogte onder</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Hoekgrootte</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>Wil je de afbeelding uit de collage verwijderen?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Foto toevoegen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>Wil je de geselecteerde collage toepassen?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>Kan afbeelding niet plakken</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>De afbeelding is te groot om te plakken.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>De eerder geplakte afbeelding kon niet worden toegepast, dus de nieuwe afbeelding is niet toegevoegd.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Kan bestand niet openen</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>Kan gekozen bestand niet openen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;Wil je de huidige afbeelding plakken?&lt;/b&gt;&lt;br&gt;De afbeelding wordt geplakt als je dit scherm verlaat.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Vierkant</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>Sociale netwerken</translation>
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
        <translation>Auto-ruisonderdrukking</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Ruis automatisch verwijderen</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Ruis wordt verwijderd, even geduld…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Voorinstelling verwijderen</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>Weet je zeker dat je deze voorinstelling wilt verwijderen?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Verlichte kamer</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Zwak lamplicht</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Schemering</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Feest</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Concert</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Nachtscène</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Hoofdvoorinstellingen</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Gebruikersvoorinstellingen</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>Er zijn nog geen opgeslagen voorinstellingen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensiteit: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>Vormmasker</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>Bleek</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>Zand</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Vorst</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Lamplicht</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Munt</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristal</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Schemering</translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation>Asfalt</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dramatic</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>Nostalgisch</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grijstinten</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>Z&amp;W</translation>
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
        <translation>Titiaan</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>Rafaël</translation>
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
        <translation>Sterren</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Nachtlichten</translation>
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
        <translation>Zonneschijn</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Hartjes</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metaal</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>Vuil</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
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
        <translation>Vignet 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>Vignet 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>Vignet 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>Vignet 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>Vignet 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>Vignet 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>Vignet 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>Vignet 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>Vignet 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>Vignet 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Olieverf</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Visoog</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>Zwakke details</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Sterke details</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Schets</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Zuur</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Grijs zuur</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixeleren</translation>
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
        <translation>Lichtlekken 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Lichtlekken 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Lichtlekken 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Lichtlekken 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Lichtlekken 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Lichtlekken 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Lichtlekken 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Kleurfantasie 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Kleurfantasie 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Kleurfantasie 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Kleurfantasie 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Kleurfantasie 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Kleurfantasie 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Kleurfantasie 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Kleurfantasie 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Kleurfantasie 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Kleurfantasie 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>Creatief 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>Creatief 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>Creatief 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>Creatief 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>Creatief 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>Creatief 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>Het effect ‘%1’</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Als je de afbeelding plakt, worden al je wijzigingen verworpen.&lt;br&gt;Wil je de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Als je het tabblad verlaat, worden al je wijzigingen verworpen.&lt;br&gt;Wil je de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>Effectgroepen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>Alle effecten</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Favoriete effecten</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Populaire effecten</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Gekleurde glazen</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignet</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kunst</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>LightLeaks</source>
        <translation>Lichtlekken</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Kleurfantasie</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Creatief</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Penseelgrootte:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Gumgrootte:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Stempelgrootte:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Als je de afbeelding plakt, gaat de selectie verloren</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Als je het tabblad verlaat, gaat de selectie verloren</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>Zo wis je objecten:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Uitgebreide instructies</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>Zo wis je objecten</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensiteit: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Nieuwe voorinstelling maken</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Voorinstelling hernoemen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>Huidige afbeeldingsgrootte: %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Glans automatisch verwijderen</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Automatisch verwijderen</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Handmatige modus</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Even geduld, de herkenningsbibliotheek wordt gedownload</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Even geduld, gezichten worden herkend.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>Er zijn geen gezichten gevonden op deze foto. Probeer een andere afbeelding.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>Het gezicht is gevonden.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Kies het gezicht dat je wilt retoucheren.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>Het gedownloade bronbestand is beschadigd. Controleer je internetverbinding, start het programma opnieuw en probeer het nogmaals</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>Gezichtsherkenning mislukt. Gebruik de handmatige modus</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Vingerpenseel</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Vergrotingspenseel</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Verkleiningspenseel</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Vervormgereedschap:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Huid</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ogen</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Lippen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Als je de afbeelding plakt, worden al je retoucheerwijzigingen verworpen.&lt;br&gt;Wil je de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;Wil je de wijzigingen opslaan?&lt;/b&gt;&lt;br&gt;Alle niet-opgeslagen wijzigingen gaan verloren als je dit scherm verlaat.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Gumgrootte:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Penseelgrootte:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Gumzachtheid:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Penseelzachtheid:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Intensiteit:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Kleurintensiteit:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Ogen vergroten</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Gezichtsvorm</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Terug naar de retoucheerlijst</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>Zo gebruikt u deze retouche</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Aangepaste kleur</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Kleur %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>Automatisch rechtzetten</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>Perfecte horizon!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>Geen horizon gevonden!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Uitlijning:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::FontFamilyCombobox</name>
    <message>
        <source>LastUse</source>
        <translation>Recent gebruikt</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populair</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Dubbelklik om te bewerken</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>Tekst draaien</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>Tekst met letters draaien</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Schuin</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>Tekst schuintrekken</translation>
    </message>
    <message>
        <source>p</source>
        <translation>Perspectief</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>Tekst in perspectief</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Rotatie</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Letterhoek</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Horizontaal schuintrekken</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Verticaal schuintrekken</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>Horizontaal perspectief</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>Verticaal perspectief</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>Boog</translation>
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation>Visoog</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WidgetWithTooltipButton</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Fast enhance</source>
        <translation>Snel verbeteren</translation>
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
        <translation>Kader</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>Je afbeelding wordt opgeslagen met een witte achtergrond, omdat de indeling %1 geen transparantie ondersteunt. Sla de afbeelding op in een van de volgende indelingen om transparante gebieden te behouden: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>Vanwege beperkt geheugen is de afbeelding voor de verwerking verkleind</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>Het bestand is beschadigd; een deel van de afbeelding kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Project openen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Zantro-fotoproject (%1)</translation>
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
        <translation>Diavoorstelling starten</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Aanpassen aan scherm</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Ware grootte</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Afbeelding verplaatsen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Klik en sleep terwijl je &lt;b&gt;spatie&lt;/b&gt;+%1 ingedrukt houdt, druk twee keer op %2 of gebruik het &lt;b&gt;hand&lt;/b&gt;gereedschap %3 om de ingezoomde afbeelding te verplaatsen.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;Wil je de wijzigingen opslaan?&lt;/b&gt;&lt;br&gt;Alle niet-opgeslagen wijzigingen gaan verloren.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Bestanden worden verplaatst...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>Kan tijdelijke map niet verplaatsen</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>Kan tijdelijke map niet verplaatsen, de bestanden staan al op dezelfde plek</translation>
    </message>
</context>
</TS>
