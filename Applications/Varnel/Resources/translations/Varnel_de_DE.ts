<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tönung</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Alle Regler zurücksetzen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Neues Album erstellen</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Privatsphäre:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Albumname:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Albumnamen eingeben</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Albumnachricht:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Nachrichtentext eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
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
        <translation>Bitte bewerten Sie unsere App im AppStore</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;Die Anwendung wird neu gestartet.&lt;/b&gt;&lt;br&gt;Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>Foto automatisch verbessern</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Autokorrektur</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Foto wiederherstellen</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Foto kolorieren</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Foto verbessern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BrushWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Formular</translation>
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
        <translation>Sind Sie zum ersten Mal hier?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Probieren Sie unser tolles Demofoto aus!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Zuletzt bearbeitete Datei:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Magische Verbesserung</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Foto löschen</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Collage-Vorgaben</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Eckenrundung:</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Farbfelder</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>Sie haben die Einführung abgeschlossen und können loslegen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Los geht&apos;s</translation>
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygon-Lasso</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Rundungsradius:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Schattenfarbe:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Schattenwinkel:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Weichzeichnungsradius:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schattenfarbe</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Proportionen umkehren</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Funktionsbeschreibung</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Beschreibung der Animation</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Einführung überspringen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Autom. Entrauschen</translation>
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation>Wiederherstellungs-Plug-in laden</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Wiederherstellungs-Plug-in wird geladen</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Mit dem Ausrichtungswerkzeug richten Sie Ihre Bilder ganz einfach gerade aus. Klicken und ziehen Sie auf dem Bild, um eine Linie zu zeichnen, die horizontal oder vertikal sein soll. Das Bild wird dann automatisch gedreht und passend zur Hilfslinie zugeschnitten.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;Bitte legen Sie einen Quellpunkt zum Klonen fest!&lt;/b&gt;&lt;br&gt;Halten Sie die Taste %1 gedrückt und klicken Sie mit der linken Maustaste auf den Bereich, den Sie klonen möchten. Lassen Sie dann die Taste %1 los und malen Sie über den Bereich, den Sie entfernen möchten.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>Halten Sie die Taste %1 gedrückt und klicken Sie mit der linken Maustaste auf den Bereich, den Sie klonen möchten. Lassen Sie dann die Taste %1 los und malen Sie über den Bereich, den Sie entfernen möchten.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>Mit dem Zauberstab wählen Sie Bereiche ähnlicher Farbe mit einem einzigen Klick aus. Mit der Toleranz steuern Sie, wie viele Farbtöne ein Klick erfasst.</translation>
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation>Vorgabe umbenennen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Vorgabe entfernen</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Neue Vorgabe hinzufügen</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Effekt zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Effekt anwenden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Effekt abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Zufälliger Effekt</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Vordergrundpinsel&lt;/b&gt;&lt;br&gt;
Markieren Sie mit dem Vordergrundpinsel Vordergrundbereiche oder Objekte. Anhand Ihrer Auswahl erkennt der Algorithmus die Grenze zwischen Vorder- und Hintergrund.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Pinsel (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Hintergrundpinsel&lt;/b&gt;&lt;br&gt;
Markieren Sie mit dem Hintergrundpinsel die Hintergrundbereiche, die entfernt werden sollen. Alles außerhalb der gelben Begrenzung wird gelöscht.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>Pinsel (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>Konturen glätten:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Auswahlradierer&lt;/b&gt;&lt;br&gt;
Teile der Vordergrund- oder Hintergrundauswahl radieren.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Lasso verwenden.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Lasso (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Lasso verwenden -</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Lasso (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Auswahl aller Bereiche aufheben</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Auswahl zurücksetzen</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Kanten anpassen</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Maskenpinsel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Vordergrundmaske&lt;/b&gt;&lt;br&gt;
Markieren Sie mit dem Vordergrundpinsel Vordergrundbereiche oder Objekte. Anhand Ihrer Auswahl erkennt der Algorithmus die Grenze zwischen Vorder- und Hintergrund.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Maske (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Hintergrundmaske&lt;/b&gt;&lt;br&gt;
Markieren Sie mit dem Hintergrundpinsel die Hintergrundbereiche, die entfernt werden sollen. Alles außerhalb der gelben Begrenzung wird gelöscht.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Maske (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Pinselgröße:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Pinselglättung:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Kante verfeinern</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Kante verfeinern (Magie)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Transparenten Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Diese Farbe als neuen Hintergrund verwenden: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Eigene Farbe als neuen Hintergrund verwenden: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Eigene Farbe als neuen Hintergrund verwenden: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Öffnen Sie eine Bilddatei als neuen Hintergrund.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Kanten weichzeichnen:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Kanten verschieben:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>An Hintergrund anpassen:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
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
        <translation>So verwenden Sie den Pinsel:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>So verwenden Sie das Lasso:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>So verfeinern Sie die Kanten:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>So entfernen Sie den Hintergrund:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Auswahlwerkzeuge</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Zauberstab</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Kopierstempel</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Farbabweichung:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Weichzeichnen:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Auswahl radieren</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Auswahl aller Bereiche aufheben</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Auswahl zurücksetzen</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Quellabstand</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Entfernen der ausgewählten Objekte starten.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Entfernen starten</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Kopierstempel: %1+Klick legt die Quelle fest</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>Dateiinformationen</translation>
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
        <translation>Dateiinformationen: %1</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Leiste anzeigen</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Leiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation>So entfernen und ersetzen Sie den Fotohintergrund</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Zufälliger Hintergrund</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation>Um den Lasso-Pfad zu schließen, bewegen Sie den Cursor zum Endkreis</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation>Vielen Dank, dass Sie sich für Zantro-Software entschieden haben!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Wir haben spezielle
Rabatte für Sie!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Registrieren Sie sich jetzt und erfahren Sie als Erste
von unseren Sonderangeboten und Rabattaktionen.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>Sie können das Abonnement jederzeit kündigen.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>Mit Ihrer Anmeldung willigen Sie ein, unsere Marketing-E-Mails zu erhalten, und stimmen zu, dass Zantro Ihre personenbezogenen Daten gemäß unserer Datenschutzrichtlinie verwendet.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Datenschutzrichtlinie lesen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> Über das Produkt</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Nach Updates suchen…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Einstellungen...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Tastenkürzel</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Weitere Zantro-Software</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Zantro Solvari Mac testen</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> %1 ausblenden</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Andere ausblenden</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Beenden</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Zantro Orvanta holen</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Mehr über Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Zuletzt verwendete Projekte</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Auswahl öffnen...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Auswahl speichern...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Weitere Zantro-Software</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Zantro Solvari testen</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Zantro Orvanta holen</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Mehr über Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>Über Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Video-Tutorials</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Rückmeldung geben</translation>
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
        <translation> Sprache</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Design</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro Social</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>Neue Vorgabe</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>Der Name „%1“ ist bereits vorhanden. Bitte wählen Sie einen anderen.</translation>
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
        <translation>Willkommen bei Zantro Solvari!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Kurze Einführung starten</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Einführung starten</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Nein, danke</translation>
    </message>
</context>
<context>
    <name>PipetteWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Formular</translation>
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
        <translation>Horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>Um 180 Grad gedreht</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Vertikal gespiegelt und um 90 Grad gedreht</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>Um 270 Grad gedreht</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Vertikal gespiegelt und um 270 Grad gedreht</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>Um 90 Grad gedreht</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Kunstlicht (Glühlampe)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Sonnig</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>Tageslicht-Leuchtstofflampe (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Neutralweiße Leuchtstofflampe (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Kaltweiße Leuchtstofflampe (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>Warmweiße Leuchtstofflampe (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Normlicht A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Normlicht B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Normlicht C</translation>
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
        <translation>ISO-Studio-Kunstlicht</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Andere Lichtquelle</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Nachtszene</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Nahansicht</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Fernansicht</translation>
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
        <translation>Nicht kalibriert</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Kein Blitz</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Ausgelöst, keine Reflexion erkannt</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Ausgelöst, Reflexion erkannt</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Ja, nicht ausgelöst</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Ja, erzwungen</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Ja, erzwungen, keine Reflexion erkannt</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Ja, erzwungen, Reflexion erkannt</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>Nein, erzwungen</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>Nein, nicht ausgelöst, keine Reflexion erkannt</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>Nein, automatisch</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Ja, automatisch</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Ja, automatisch, keine Reflexion erkannt</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Ja, automatisch, Reflexion erkannt</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Keine Blitzfunktion</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>Nein, keine Blitzfunktion</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Ja, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Ja, Rote-Augen-Reduzierung, keine Reflexion erkannt</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Ja, Rote-Augen-Reduzierung, Reflexion erkannt</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Ja, erzwungen, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Ja, erzwungen, Rote-Augen-Reduzierung, keine Reflexion erkannt</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Ja, erzwungen, Rote-Augen-Reduzierung, Reflexion erkannt</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>Nein, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>Nein, automatisch, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Ja, automatisch, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Ja, automatisch, Rote-Augen-Reduzierung, keine Reflexion erkannt</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Ja, automatisch, Rote-Augen-Reduzierung, Reflexion erkannt</translation>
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
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Kamerahersteller</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Kameramodell</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Blitzmodus</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>Brennweite (KB-äquivalent, 35mm)</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Aufnahmeart</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Motiventfernung</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Auflösungseinheit</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>X-Auflösung</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y-Auflösung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Belichtungsmodus</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>Digitalzoom</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Unbekanntes Format</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>Automatische Segmentierung</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>Klicken Sie auf „Nächster Schritt</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Andere Größe</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Aktuelle Größe</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Größe festlegen:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Hautglättung</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Falten</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Hautunreinheiten</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Make-up</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Augenvergrößerung</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Augenfarbe</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Lidschatten</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Wimperntusche</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Augenbrauen</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Lippenstift</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Zahnaufhellung</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Haarfarbe</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Gesichtsform</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>Umformen</translation>
    </message>
</context>
<context>
    <name>RetouchSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retusche</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation>So entfernen Sie Hautunreinheiten</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>So entfernen Sie Falten</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>So entfernen Sie Glanzstellen</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>So ändern Sie die Augenfarbe</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>So tragen Sie Wimperntusche auf</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>So verwenden Sie Umformen</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>So entfernen Sie den Rote-Augen-Effekt</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Stellen Sie die Pinselgröße etwas größer als die Pupille ein.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Klicken Sie auf die Pupille, um den Rote-Augen-Effekt zu entfernen.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Automatisch ausrichten</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Ausrichtungswerkzeug</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Zeichnen Sie eine Hilfslinie, um das Bild auszurichten.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Zeichnen Sie mit dem Ausrichtungswerkzeug eine horizontale oder vertikale Hilfslinie.</translation>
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
        <translation>Foto speichern</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Foto wird gespeichert</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Auswahl zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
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
        <translation>Privatsphäre</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Nachricht hier eingeben</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Hashtags hier eingeben</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Im Ordner speichern</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>Die NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482;-Beschleunigung wurde in der NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Systemsteuerung deaktiviert. Um die CUDA&amp;#8482;-Beschleunigung für Zantro Cantorel zu aktivieren, wählen Sie in der NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Systemsteuerung &lt;b&gt;Hochleistungsfähiger NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;-Prozessor&lt;/b&gt; als bevorzugten Grafikprozessor.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Ausführliche Anleitung&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>Leider unterstützt der derzeit installierte Grafikkartentreiber keine NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482;-Beschleunigung.&lt;br&gt;&lt;br&gt;Sie können eine ältere Version des NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;-Grafikkartentreibers installieren, um die CUDA&amp;#8482;-Beschleunigung zu aktivieren. Laden Sie dazu einfach das Installationspaket herunter und installieren Sie den Treiber gemäß den Anweisungen des Herstellers.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Treiber herunterladen&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Klicken zur Gesichtserkennung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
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
        <translation>Das Bild wurde erfolgreich auf Facebook hochgeladen!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Beitrag öffnen</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner öffnen</translation>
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
        <translation>Text eingeben</translation>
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
        <translation>Einen neuen Textbereich erstellen.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Schriften suchen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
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
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert ausrichten</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Konturstärke:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Kontur:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rahmen:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Rahmenstärke:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Textposition:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Textverkrümmung:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Sprechblase hinzufügen</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Sprechblase hinzufügen</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>Position der Form:</translation>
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
        <translation>Alle Textblöcke aus dem Bild löschen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TiffOptions</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Komprimierung</translation>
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
        <translation> Zoll</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> cm)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Weißabgleich</translation>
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
        <translation>Bild_%1.%2</translation>
    </message>
</context>
<context>
    <name>WorkspaceWidget</name>
    <message>
        <source>File information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>Oder lernen Sie das Programm im Trainingsmodus kennen</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Demo testen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Vorher / Nachher</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>vorher/nachher</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>B gedrückt halten</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Bild hierher
ziehen</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Datei zum Hochladen wählen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht wieder anzeigen</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Die E-Mail-Adresse wurde in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>Ein Fehler ist aufgetreten. Das Programm läuft weiter; bitte speichern Sie Ihre Arbeit.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Luminanzrauschen</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Farbrauschen</translation>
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
        <translation>Schärfen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Nur ich</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schritt &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; von %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Hier sind die Werkzeuge. Jede Schaltfläche öffnet die Einstellungen ihres Werkzeugs im Bereich darunter; die Einführung beginnt mit den Anpassungen.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>Das Foto wurde gerade automatisch verbessert. Ziehen Sie die Regler im Bereich, um Licht, Farbe und Details fein abzustimmen.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>Möchten Sie sehen, was sich geändert hat? Diese Schaltfläche vergleicht das bearbeitete Foto mit dem Original.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Hier sehen Sie Original und Ergebnis nebeneinander. Klicken Sie erneut auf die Schaltfläche, um zur Einzelansicht zurückzukehren.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Hier machen Sie Ihre letzten Schritte rückgängig oder wiederholen sie – oder Sie setzen alle Änderungen zurück und beginnen neu mit dem Original.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Vergrößern Sie die Ansicht, um Details zu betrachten, oder passen Sie das ganze Foto ins Fenster ein.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Wechseln Sie zum vorherigen oder nächsten Foto im selben Ordner.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>Zufrieden mit dem Ergebnis? Speichern Sie das Foto hier oder teilen Sie es.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Ziehen Sie einen Regler nach links oder rechts und sehen Sie zu, wie sich das Foto verändert.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>Klicken, um den Download zu starten</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Bitte warten, %1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>Beim Herunterladen von %1 ist ein Problem aufgetreten, 
 bitte prüfen Sie Ihre Internetverbindung oder wenden Sie sich an unseren technischen Support.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 ist nicht installiert, und es ist keine Download-Adresse eingerichtet.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>Beim Herunterladen der Ressource ist ein Problem aufgetreten,
bitte prüfen Sie Ihre Internetverbindung oder wenden Sie sich an unseren technischen Support.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>Helfen Sie uns, besser zu werden!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>Erlauben Sie %1, uns anonyme Daten zur Nutzung des Programms zu senden. Diese Daten enthalten keine personenbezogenen Informationen und dienen nur der Verbesserung unserer Software.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>Vielen Dank, dass Sie %1 verwenden. Teilen Sie uns Ihre Eindrücke und Anmerkungen zur Arbeit mit dem Programm mit.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Mehr erfahren...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>Mit dem Absenden Ihrer E-Mail-Adresse stimmen Sie zu, Informationen von uns per E-Mail zu erhalten, und der Verarbeitung personenbezogener Daten gemäß der Datenschutzrichtlinie von Zantro.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>Um ein Problem mit dem Programm zu melden, wenden Sie sich an den technischen Support unter %1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>Die E-Mail-Adresse darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>E-Mail-Adresse ist ungültig</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>Der Kommentar darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Die E-Mail-Adresse wurde in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>Die Nachricht konnte nicht gesendet werden. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Entdecken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Nächstes Bild</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Tastenkürzelgruppe auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>Das gewählte Tastenkürzel wird bereits verwendet. Bitte wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Dateiaktionen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Bildaktionen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Pinsel vergrößern</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Pinsel verkleinern</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Nebeneinander vergleichen</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Original anzeigen</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Einfügen übernehmen</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Einfügen verwerfen</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Entfernen starten</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Auswahl zurücksetzen</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Verschieben (halten)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Infotipp zum aktuellen Werkzeug</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>Tipp anzeigen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>Diese Funktion benötigt das Modell für %1, das nicht installiert ist. Kopieren Sie zur Installation sein Paket in den Ordner des Programms.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>Diese Funktion benötigt die Modelle für %1, die nicht installiert sind. Kopieren Sie zur Installation ihre Pakete in den Ordner des Programms.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>automatische Anpassung</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>HDR-Beleuchtung</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>Dunsterkennung</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>Horizonterkennung</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>Fotorestaurierung</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>Kolorierung</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>automatische Auswahl</translation>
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
        <translation>Zum Bearbeiten doppelklicken</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>Gewünschte Taste drücken</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>Das angegebene Tastenkürzel konnte nicht registriert werden. Bitte wählen Sie ein anderes.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>Updates können nicht geprüft werden: Es ist kein Update-Server eingerichtet.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Updates können gerade nicht geprüft werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>Wie wahrscheinlich ist es, dass Sie %1 Ihren Freunden empfehlen?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>Keine Empfehlung</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Empfehlen</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Bitte begründen Sie Ihre Bewertung. Was gefällt Ihnen am Programm? Oder was fehlt?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>Zieldatei wählen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>Sie haben keine Berechtigung, in diesem Ordner zu speichern.</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Ordner für temporäre Dateien</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Updates im Hintergrund herunterladen</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Anonyme Daten zur Programmnutzung an Zantro senden</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Erweiterte Protokolle für den technischen Support speichern</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Letzte Sitzung speichern</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Mehr erfahren...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Ungültiger Pfad für den temporären Ordner</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>Verarbeitung...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Entfernen läuft, bitte warten…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>Das Foto wird bearbeitet, bitte warten…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>Metadaten sind spezielle Daten, die
 verschiedene Informationen speichern: von 
 Kameradetails über GPS-Daten bis zu Datum
 und Uhrzeit der Aufnahme usw.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>GPS-Daten entfernen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Alle &lt;a href=&quot;#&quot;&gt;Metadaten&lt;/a&gt; entfernen&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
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
        <translation>Keine</translation>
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
        <translation>Anmeldefehler. Erneut versuchen.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>Albumliste kann nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Keine Berechtigung zum Abrufen der Albumliste</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Keine Berechtigung zum Erstellen des Albums</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>Album kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>Temporäre Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>Datei zum Teilen kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Keine Berechtigung zum Hochladen</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Fehler beim Hochladen</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>Im Ordner %1 speichern</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Nur ich</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Im Feed teilen</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>erneut anmelden</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>Einige Tastenkürzel stehen in Konflikt. Möchten Sie sie zurücksetzen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Tastenkürzel-Editor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>Anmeldefehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>Sie sind nicht angemeldet</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;Sie sind angemeldet als&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Abmelden: Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>Datei kann nicht im Ordner gespeichert werden</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>Fischauge</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygon-Lasso</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Weitere Auswahl</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Retusche</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Objekte entfernen</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Auto-Restaurierung</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Kopieren und Einfügen</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Größe ändern</translation>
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
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Rück-
gängig</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Wieder-
holen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Automatisch anpassen</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>HDR-Beleuchtung</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Auswahlwerkzeuge</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Auswahlwerkzeuge&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Beschreibung der Auswahlwerkzeuge.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Doppelklicken Sie auf den Namen eines Reglers, um ihn zurückzusetzen.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Beim Einfügen des Bildes geht die Auswahl verloren.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Beim Verlassen des Tabs geht die Auswahl verloren.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinsel: Größe</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Pinsel: Glättung</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Pinsel: Deckkraft</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Pinselauswahl</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Lasso: Glättung</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Lasso: Deckkraft</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Polygon: Glättung</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Polygon: Deckkraft</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygon-Lasso</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Zauberstab: Größe</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Zauberstab: Glättung</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Zauberstab: Deckkraft</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Zauberstab: Empfindlichkeit</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Zauberstabauswahl</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Rechteck: abgerundete Ecken</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Rechteck: Glättung</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Rechteck: Deckkraft</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Rechteckauswahl</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Radierer: Größe</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Radierer: Glättung</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Radierer: Deckkraft</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Auswahlradierer</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Weißabgleich&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Klicken Sie auf das Pipettensymbol. Suchen Sie auf Ihrem Foto eine weiße oder fast weiße Stelle und klicken Sie darauf. Der Weißabgleich wird automatisch angepasst.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;So stellen Sie ein Foto wieder her:&lt;/P&gt;											&lt;P&gt;%1 Das Bild wird in Graustufen umgewandelt.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>Ihr Bild ist zu groß. Auf %1 × %2 verkleinern?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>Beim Herunterladen ist ein Problem aufgetreten, 
 bitte prüfen Sie Ihre Internetverbindung oder wenden Sie sich an unseren technischen Support.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Alte Fotos lassen sich am besten aus einem scharfen Scan wiederherstellen. Das Ergebnis ist grau: Aktivieren Sie „Foto kolorieren“ für natürliche Farben.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Ändern Sie die Optionen nach der Wiederherstellung: Das Foto wird sofort aktualisiert, und Rückgängig nimmt jeden Schritt zurück.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Noch nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Dieses Bild als neuen Hintergrund verwenden</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Anwenden und speichern</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>Beim Speichern des Fotos wird der neue Hintergrund angewendet.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Radiergröße:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Pinselgröße:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Anleitung zum Entfernen des Hintergrunds anzeigen</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Objekt auswählen</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Kanten anpassen</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Beim Wechseln des Tabs wird die aktuelle Auswahl zurückgesetzt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>Die automatische Segmentierung hat keine Objekte gefunden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Beim Einfügen des Bildes werden alle Änderungen verworfen.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Beim Verlassen des Tabs werden alle Änderungen verworfen.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Beim Einfügen des Bildes geht die Auswahl verloren.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Beim Verlassen des Tabs geht die Auswahl verloren.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Eigene Farbe als neuen Hintergrund verwenden: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Ausführliche Anleitung</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Zurück zum vorherigen Schritt</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>Über die automatische Auswahl</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>Das gewählte Bild als neuen Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>Ausschnitt verschieben und skalieren</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Magnetisches Lasso</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Schritt 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Objekt auswählen</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Kanten anpassen</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Schritt 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Hintergrund ersetzen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Pinsel. Markieren Sie mit %1 das Vordergrund-&lt;br/&gt;objekt, das erhalten bleiben soll, und mit %2 die&lt;br/&gt;Hintergrundbereiche.&lt;/P&gt;											&lt;P&gt;B. Lasso. Umranden Sie mit %3 das Objekt und&lt;br/&gt;mit %4 die Hintergrundbereiche.&lt;/P&gt;											&lt;P&gt;C. Klicken Sie auf „Nächster Schritt“.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Korrigieren Sie mit dem Maskenpinsel den&lt;br/&gt;ausgewählten Bereich. %1 erweitert die Maske, %2&lt;br/&gt;verkleinert sie.&lt;/PSmall&gt;											&lt;P&gt;B. Verfeinern Sie die Auswahl bei Bedarf mit dem&lt;br/&gt;%3 Verfeinerungspinsel.&lt;/P&gt;											&lt;P&gt;C. Klicken Sie auf „Nächster Schritt“.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Wählen Sie die Hintergrundfarbe oder klicken Sie auf „Bild&lt;br/&gt;hinzufügen“.&lt;/P&gt;											&lt;P&gt;B. Glätten und verschieben Sie die Kanten bei Bedarf mit&lt;br/&gt;den Reglern „Kanten weichzeichnen“ und „Kanten verschieben“.&lt;/P&gt;											&lt;P&gt;C. Klicken Sie auf „Anwenden“.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Briefmarke</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Sofortbild</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Abgeschrägte Ecken</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Doppelrahmen</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Gekreuzter Rahmen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>Möchten Sie den ausgewählten Rahmen anwenden?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>Das Bild ist für diesen Rahmen zu groß.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Breite außen</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>Breite innen</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Farbe außen</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>Farbe innen</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Höhe unten</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Eckengröße</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>Möchten Sie das Bild aus der Collage entfernen?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>Möchten Sie die ausgewählte Collage anwenden?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>Bild kann nicht eingefügt werden</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>Das Bild ist zu groß zum Einfügen.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>Das zuvor eingefügte Bild konnte nicht angewendet werden, daher wurde das neue Bild nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;Möchten Sie das aktuelle Bild einfügen?&lt;/b&gt;&lt;br&gt;Das Bild wird eingefügt, wenn Sie die Seite verlassen.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Smartphone</translation>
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
        <translation>Soziale Netzwerke</translation>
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
        <translation>Autom. Entrauschen</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Rauschen automatisch entfernen</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Rauschen wird entfernt, bitte warten…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Vorgabe löschen</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>Möchten Sie diese Vorgabe wirklich löschen?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Beleuchteter Raum</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Schwaches Lampenlicht</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Konzert</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Nachtszene</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Hauptvorgaben</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Benutzervorgaben</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>Noch keine gespeicherten Vorgaben</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensität: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>Formmaske</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>Blass</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>Sandig</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Gewächshaus</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Lampenlicht</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Flieder</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Minze</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Dämmerung</translation>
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
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>S&amp;W</translation>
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
        <translation>Tizian</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>Raffael</translation>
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
        <translation>Sterne</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Nachtlichter</translation>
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
        <translation>Sonnenschein</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herzen</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>Schmutzig</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>Vintage-Grunge</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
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
        <translation>Ölgemälde</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-Shift</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Fischauge</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>Schwache Details</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Starke Details</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acid</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Grau-Acid</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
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
        <translation>Lichtlecks 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Lichtlecks 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Lichtlecks 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Lichtlecks 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Lichtlecks 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Lichtlecks 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Lichtlecks 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Farbfantasie 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Farbfantasie 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Farbfantasie 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Farbfantasie 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Farbfantasie 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Farbfantasie 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Farbfantasie 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Farbfantasie 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Farbfantasie 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Farbfantasie 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>Kreativ 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>Kreativ 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>Kreativ 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>Kreativ 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>Kreativ 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>Kreativ 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>Der Effekt „%1“</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Beim Einfügen des Bildes werden alle Ihre Änderungen verworfen.&lt;br&gt;Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Beim Verlassen des Tabs werden alle Ihre Änderungen verworfen.&lt;br&gt;Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>Effektgruppen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>Alle Effekte</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Lieblingseffekte</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Beliebte Effekte</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Farbige Gläser</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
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
        <translation>Lichteinfall</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Farbfantasie</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Kreativ</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Pinselgröße:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Radierergröße:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Stempelgröße:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Beim Einfügen des Bildes geht die Auswahl verloren</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Beim Verlassen des Tabs geht die Auswahl verloren</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>So entfernen Sie Objekte:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Ausführliche Anleitung</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>So entfernen Sie Objekte</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensität: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Neue Vorgabe erstellen</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Vorgabe umbenennen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>Aktuelle Bildgröße: %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Glanz automatisch entfernen</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Automatisch entfernen</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manueller Modus</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Bitte warten, die Erkennungsbibliothek wird heruntergeladen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radieren</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Bitte warten, Gesichter werden erkannt.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>Auf diesem Foto wurden keine Gesichter erkannt. Bitte versuchen Sie es mit einem anderen Bild.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>Das Gesicht wurde erfolgreich gefunden.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Bitte wählen Sie das Gesicht, das Sie retuschieren möchten.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>Die heruntergeladene Ressourcendatei ist beschädigt. Prüfen Sie Ihre Internetverbindung, starten Sie das Programm neu und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>Gesichtserkennung fehlgeschlagen. Bitte verwenden Sie den manuellen Modus</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Fingerpinsel</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Vergrößerungspinsel</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Verkleinerungspinsel</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Verformungswerkzeuge:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Augen</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Lippen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Beim Einfügen des Bildes werden alle Ihre Retusche-Änderungen verworfen.&lt;br&gt;Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;Möchten Sie die Änderungen speichern?&lt;/b&gt;&lt;br&gt;Alle nicht gespeicherten Änderungen gehen verloren, wenn Sie die Seite verlassen.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Radiergröße:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Pinselgröße:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Radierweichheit:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Pinselweichheit:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Intensität:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Farbintensität:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Augen vergrößern</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Gesichtsform</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Zurück zur Retusche-Liste</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>So verwenden Sie diese Retusche</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>Automatisch ausrichten</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>Perfekter Horizont!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>Kein Horizont gefunden!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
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
        <translation>Auswählen</translation>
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
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Beliebt</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Zum Bearbeiten doppelklicken</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>Text drehen</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>Text mit Buchstaben drehen</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Scheren</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>Text scheren</translation>
    </message>
    <message>
        <source>p</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>Text perspektivisch verzerren</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Buchstabenwinkel</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Horizontale Scherung</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Vertikale Scherung</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>Horizontale Perspektive</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>Vertikale Perspektive</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation>Fischauge</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WidgetWithTooltipButton</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Fast enhance</source>
        <translation>Schnell verbessern</translation>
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
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>Ihr Bild wird mit weißem Hintergrund gespeichert, da das Format %1 keine Transparenz unterstützt. Um transparente Bereiche zu erhalten, speichern Sie das Bild in einem der folgenden Formate: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>Wegen begrenzten Speichers wurde die Bildgröße für die Verarbeitung geändert</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>Die Datei ist beschädigt; ein Teil des Bildes konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Zantro-Fotoprojekt (%1)</translation>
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
        <translation>Diashow starten</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Bild verschieben</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Klicken und ziehen Sie bei gedrückter &lt;b&gt;Leertaste&lt;/b&gt;+%1, drücken Sie zweimal %2 oder verwenden Sie das &lt;b&gt;Hand&lt;/b&gt;-Werkzeug %3, um das vergrößerte Bild zu verschieben.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;Möchten Sie die Änderungen speichern?&lt;/b&gt;&lt;br&gt;Alle nicht gespeicherten Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Dateien werden verschoben...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>Temporärer Ordner kann nicht verschoben werden</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>Temporärer Ordner kann nicht verschoben werden, die Dateien befinden sich am selben Ort</translation>
    </message>
</context>
</TS>
