<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Ekspozycja</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Światła</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Cienie</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Wyostrzanie</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Barwa</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Resetuj wszystkie suwaki korekcji.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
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
        <translation>Utwórz nowy album</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Prywatność:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Nazwa albumu:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Wpisz nazwę albumu</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Opis albumu:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Wpisz treść wiadomości</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Kąt:</translation>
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
        <translation>Oceń naszą aplikację w AppStore</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;Aplikacja zostanie uruchomiona ponownie.&lt;/b&gt;&lt;br&gt;Czy chcesz kontynuować?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>Głębokie</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>Automatycznie popraw zdjęcie</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Autokorekta</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Odnawianie zdjęcia</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Koloruj zdjęcie</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Popraw zdjęcie</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Odnów</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>Pierwszy raz tutaj?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Wypróbuj nasze zdjęcie demonstracyjne!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Ostatnio edytowany plik:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Edytuj obraz</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Magiczne ulepszanie</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Usuń zdjęcie</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Rozmiar</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Szablony kolaży</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Odstęp:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Zaokrąglenie rogów:</translation>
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
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Próbnik</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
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
        <translation>Bieżący kolor</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>Samouczek ukończony – możesz zaczynać</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Zacznij</translation>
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
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso wielokątne</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Ustawienia obrazu</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Krycie:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Promień zaokrąglenia:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grubość:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Kolor obrysu</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Kolor cienia:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Kąt cienia:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Promień rozmycia:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Kolor cienia</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Kadrowanie</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Zamień proporcje</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Opis funkcji</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Opis animacji</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Pomiń samouczek</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Odszumianie</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Automatyczne odszumianie</translation>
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
        <translation>Pobierz wtyczkę odnawiania</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Pobieranie wtyczki odnawiania</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Użyj narzędzia Poziomica, aby łatwo wyprostować zdjęcie. Kliknij i przeciągnij po obrazie, aby wyznaczyć linię, która powinna być pozioma lub pionowa. Obraz zostanie automatycznie obrócony i przycięty zgodnie z tą linią.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;Określ punkt źródłowy klonowania!&lt;/b&gt;&lt;br&gt;Przytrzymaj klawisz %1 i kliknij lewym przyciskiem obszar, który chcesz sklonować. Następnie zwolnij klawisz %1 i zamaluj obszar, który chcesz usunąć.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>Przytrzymaj klawisz %1 i kliknij lewym przyciskiem obszar, który chcesz sklonować. Następnie zwolnij klawisz %1 i zamaluj obszar, który chcesz usunąć.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>Narzędzie Różdżka pozwala jednym kliknięciem zaznaczać obszary o podobnych kolorach. Tolerancja określa zakres kolorów zaznaczanych jednym kliknięciem.</translation>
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
        <translation>Zmień nazwę presetu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Usuń preset</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Dodaj nowy preset</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Dodaj efekt do ulubionych</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Zastosuj efekt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Anuluj efekt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Losowy efekt</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Pędzel pierwszego planu&lt;/b&gt;&lt;br&gt;
Zaznacz pędzlem pierwszego planu obszary lub obiekty pierwszego planu. Na podstawie zaznaczenia algorytm wykryje granicę między pierwszym planem a tłem.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Pędzel (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Pędzel tła&lt;/b&gt;&lt;br&gt;
Zaznacz pędzlem tła obszary tła, które mają zostać usunięte. Wszystko poza żółtą granicą zostanie usunięte.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>Pędzel (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>Wygładzanie konturów:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Gumka zaznaczenia&lt;/b&gt;&lt;br&gt;
Wymazuje fragmenty zaznaczenia pierwszego planu lub tła.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wymaż</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Wykluczenie</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Lasso plus&lt;/b&gt;&lt;br&gt;
Użyj lassa.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Lasso (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Lasso minus&lt;/b&gt;&lt;br&gt;
Użyj lassa -</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Lasso (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Odznacz wszystkie zaznaczone obszary</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Resetuj zaznaczenie</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Dopasuj krawędzie</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Pędzel maski</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Maska pierwszego planu&lt;/b&gt;&lt;br&gt;
Zaznacz pędzlem pierwszego planu obszary lub obiekty pierwszego planu. Na podstawie zaznaczenia algorytm wykryje granicę między pierwszym planem a tłem.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Maska (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Maska tła&lt;/b&gt;&lt;br&gt;
Zaznacz pędzlem tła obszary tła, które mają zostać usunięte. Wszystko poza żółtą granicą zostanie usunięte.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Maska (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Rozmiar pędzla:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Wygładzanie pędzla:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Popraw krawędź</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Popraw krawędź (magicznie)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Usuń tło</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Użyj przezroczystego tła</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Użyj tego koloru jako nowego tła: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Użyj własnego koloru jako nowego tła: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Użyj własnego koloru jako nowego tła: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Otwórz plik obrazu, aby użyć go jako nowego tła.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Plik obrazu</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Rozmycie krawędzi:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Przesunięcie krawędzi:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>Dopasowanie do tła:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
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
        <translation>Jak używać pędzla:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>Jak używać lassa:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>Jak poprawiać krawędzie:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>Jak usuwać tło:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Narzędzia zaznaczania</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Różdżka</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonowanie</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Różnica kolorów:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Rozmycie:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Wymaż zaznaczenie</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Odznacz wszystkie zaznaczone obszary</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Resetuj zaznaczenie</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Odległość źródła</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Rozpocznij usuwanie zaznaczonych obiektów.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Rozpocznij usuwanie</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Stempel: %1+kliknięcie ustawia źródło</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>Informacje o pliku</translation>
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
        <translation>Informacje o pliku %1</translation>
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
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Pokaż pasek</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Pokaż lub ukryj pasek</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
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
        <translation>Jak usunąć i zmienić tło zdjęcia</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Losowe tło</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Nie pokazuj więcej</translation>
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
        <translation>Aby zamknąć ścieżkę lassa, przesuń kursor do końcowego punktu</translation>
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
        <translation>Dziękujemy za wybór oprogramowania Zantro!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Mamy dla Ciebie specjalne
rabaty!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Zarejestruj się teraz, a jako jeden z pierwszych dowiesz się
o naszych ofertach specjalnych i wyprzedażach.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>Subskrypcję możesz anulować w dowolnym momencie.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>Rejestrując się, wyrażasz zgodę na otrzymywanie naszych wiadomości marketingowych i na wykorzystywanie przez Zantro Twoich danych osobowych zgodnie z naszą Polityką prywatności.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Przeczytaj Politykę prywatności</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> O programie</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferencje...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Skróty klawiszowe</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Więcej programów Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Wypróbuj Zantro Solvari dla Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> Ukryj %1</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Ukryj pozostałe</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Zakończ</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Pobierz Zantro Orvanta</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Więcej o Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Otwórz projekt...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Ostatnie projekty</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Zapisz projekt jako...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Zapisz projekt jako</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Otwórz zaznaczenie...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Zapisz zaznaczenie...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informacje o pliku</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Więcej programów Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Wypróbuj Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Pobierz Zantro Orvanta</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Więcej o Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>O programie Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Samouczek</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Tematy pomocy</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Lekcje wideo</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Kontakt z pomocą techniczną</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Wyraź opinię</translation>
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
        <translation> Język</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Motyw</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Najczęstsze pytania</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro w mediach społecznościowych</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>Nowy preset</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>Nazwa „%1” już istnieje, wybierz inną.</translation>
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
        <translation>Witamy w Zantro Solvari!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Przejdź krótki samouczek</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Rozpocznij samouczek</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Nie, dziękuję</translation>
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
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>Odbicie w poziomie</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>Obrót o 180 stopni</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Odbicie w pionie</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Odbicie w pionie i obrót o 90 stopni</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>Obrót o 270 stopni</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Odbicie w pionie i obrót o 270 stopni</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>Obrót o 90 stopni</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Światło dzienne</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Świetlówka</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Żarówka (światło żarowe)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Lampa błyskowa</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Ładna pogoda</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Pochmurna pogoda</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Cień</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>Świetlówka światła dziennego (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Świetlówka dziennej bieli (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Świetlówka zimnej bieli (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>Świetlówka białego światła (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Światło standardowe A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Światło standardowe B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Światło standardowe C</translation>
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
        <translation>Studyjna lampa żarowa ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Inne źródło światła</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Krajobraz</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Scena nocna</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Zbliżenie</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Widok z daleka</translation>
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
        <translation>Nieskalibrowany</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Miękki</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Twardy</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Automatyczny bracketing</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Bez lampy błyskowej</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Wyzwolona</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Wyzwolona, światło odbite niewykryte</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Wyzwolona, światło odbite wykryte</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Tak, niewyzwolona</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Tak, wymuszona</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Tak, wymuszona, światło odbite niewykryte</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Tak, wymuszona, światło odbite wykryte</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>Nie, wymuszona</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>Nie, niewyzwolona, światło odbite niewykryte</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>Nie, automatyczna</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Tak, automatyczna</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Tak, automatyczna, światło odbite niewykryte</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Tak, automatyczna, światło odbite wykryte</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Brak funkcji lampy błyskowej</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>Nie, brak funkcji lampy błyskowej</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Tak, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Tak, redukcja czerwonych oczu, światło odbite niewykryte</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Tak, redukcja czerwonych oczu, światło odbite wykryte</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Tak, wymuszona, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Tak, wymuszona, redukcja czerwonych oczu, światło odbite niewykryte</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Tak, wymuszona, redukcja czerwonych oczu, światło odbite wykryte</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>Nie, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>Nie, automatyczna, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Tak, automatyczna, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Tak, automatyczna, redukcja czerwonych oczu, światło odbite niewykryte</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Tak, automatyczna, redukcja czerwonych oczu, światło odbite wykryte</translation>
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
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Producent aparatu</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Model aparatu</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>Liczba przysłony</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Czas naświetlania</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Tryb lampy błyskowej</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Ogniskowa</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>Ogniskowa (odpowiednik 35 mm)</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Źródło światła</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Typ sceny</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Zakres odległości od obiektu</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Przestrzeń kolorów</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Jednostka rozdzielczości</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>Rozdzielczość X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Rozdzielczość Y</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Tryb ekspozycji</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balans bieli</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>Zoom cyfrowy</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pikseli</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Nieznany format</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>Opis automatycznej segmentacji</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>Kliknij &quot;Następny krok</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Inny rozmiar</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Bieżący rozmiar</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Ustaw rozmiar:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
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
        <translation>Wygładzanie skóry</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Zmarszczki</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Niedoskonałości</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Odblaski</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Podkład</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Róż</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Czerwone oczy</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Powiększanie oczu</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Kolor oczu</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Cień do powiek</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Tusz do rzęs</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Brwi</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Szminka</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Wybielanie zębów</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Kolor włosów</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Kształt twarzy</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>Modelowanie</translation>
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
        <translation>Retusz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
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
        <translation>Jak usunąć niedoskonałości</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>Jak usunąć zmarszczki</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>Jak usunąć odblaski</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>Jak zmienić kolor oczu</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>Jak dodać tusz do rzęs</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>Jak używać modelowania</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>Jak usunąć efekt czerwonych oczu</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Ustaw rozmiar pędzla nieco większy od źrenicy.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Kliknij źrenicę, aby usunąć efekt czerwonych oczu.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Odbicie</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Kąt:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Automatyczne poziomowanie</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Poziomica</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Narysuj linię, aby wyprostować obraz.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Użyj narzędzia Poziomica, aby narysować poziomą lub pionową linię.</translation>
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
        <translation>Zapisz zdjęcie</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Zapisywanie zdjęcia</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Typy plików</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Rozmiar: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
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
        <translation>Odwróć zaznaczenie</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Resetuj zaznaczenie</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Przesuń do przodu</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Przesuń do tyłu</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podziel</translation>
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
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Wpisz tutaj swoją wiadomość</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Wpisz tutaj hashtagi</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Zapisz w folderze</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>Akceleracja NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; została wyłączona w Panelu sterowania NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;. Aby włączyć akcelerację CUDA&amp;#8482; dla Zantro Cantorel, wybierz &lt;b&gt;Wysokowydajny procesor NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;&lt;/b&gt; jako preferowany procesor graficzny w Panelu sterowania NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Szczegółowa instrukcja&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>Niestety zainstalowany sterownik karty graficznej nie obsługuje akceleracji NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482;.&lt;br&gt;&lt;br&gt;Aby włączyć akcelerację CUDA&amp;#8482;, możesz zainstalować wcześniejszą wersję sterownika karty graficznej NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;. W tym celu pobierz pakiet instalacyjny i zainstaluj sterownik zgodnie z instrukcjami producenta.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Pobierz sterownik&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Kliknij, aby wykryć twarze</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensywność</translation>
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
        <translation>Obraz został przesłany na Facebooka!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Otwórz post</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Otwórz folder</translation>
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
        <translation>Wpisz tekst</translation>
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
        <translation>Utwórz nowy obszar tekstowy.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Szukaj czcionek</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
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
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Grubość konturu:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Kolor konturu</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Kontur:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Kolor obramowania</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Obramowanie:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Grubość obramowania:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Położenie tekstu:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Wyśrodkuj w poziomie</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Wyrównaj do góry</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Wyśrodkuj w pionie</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Wyrównaj do dołu</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Deformacja tekstu:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Dodaj dymek</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Dodaj dymek</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Kształt:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>Położenie kształtu:</translation>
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
        <translation>Usuń wszystkie bloki tekstu z obrazu</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kształt</translation>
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
        <translation>Kompresja</translation>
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
        <translation> cali</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> cm)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksele</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>procenty</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>cale</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>piksele</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>procenty</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>cale</translation>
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
        <translation>Balans bieli</translation>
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
        <translation>Informacje o pliku</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>Lub poznaj program w trybie samouczka</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Wypróbuj demo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Resetuj wszystko</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Przed / Po</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>przed/po</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>przytrzymaj b</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Przeciągnij i upuść
obraz tutaj</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Wybierz plik do przesłania</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Przed</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Adres e-mail został skopiowany do schowka</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>Wystąpił błąd. Program działa dalej; zapisz swoją pracę.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Wpisz poprawny adres e-mail</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Szum luminancji</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Szum koloru</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Wyostrzanie</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Widoczne dla wszystkich</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Widoczne dla znajomych</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Widoczne tylko dla mnie</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Udostępnij</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Krok &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; z %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Oto narzędzia. Każdy przycisk otwiera ustawienia swojego narzędzia w panelu poniżej; samouczek zaczyna się od korekcji.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>Zdjęcie zostało właśnie automatycznie poprawione. Przeciągaj suwaki w panelu, aby dopracować światło, kolor i szczegóły.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>Chcesz zobaczyć, co się zmieniło? Ten przycisk porównuje edytowane zdjęcie z oryginałem.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Oto oryginał i wynik obok siebie. Naciśnij przycisk ponownie, aby wrócić do pojedynczego widoku.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Tutaj cofniesz lub ponowisz ostatnie kroki albo zresetujesz wszystkie zmiany, by zacząć od oryginału.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Powiększ, aby obejrzeć szczegóły, lub dopasuj całe zdjęcie do okna.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Przejdź do poprzedniego lub następnego zdjęcia z tego samego folderu.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>Zadowolony z efektu? Zapisz tutaj zdjęcie lub je udostępnij.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Przeciągnij suwak w lewo lub w prawo i zobacz, jak zmienia się zdjęcie.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>Kliknij, aby rozpocząć pobieranie</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Czekaj, trwa pobieranie: %1</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>Wystąpił problem z pobieraniem %1, 
 sprawdź połączenie z internetem lub skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 nie jest zainstalowany i nie skonfigurowano adresu pobierania.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>Wystąpił problem z pobieraniem zasobu,
sprawdź połączenie z internetem lub skontaktuj się z pomocą techniczną.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>Pomóż nam się ulepszać!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>Pozwól programowi %1 wysyłać nam anonimowe dane o sposobie korzystania z programu. Dane te nie zawierają żadnych informacji umożliwiających identyfikację i służą wyłącznie do ulepszania naszego oprogramowania.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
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
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>Dziękujemy za korzystanie z %1. Podziel się z nami wrażeniami i uwagami dotyczącymi pracy z programem.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Dowiedz się więcej...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>Podając adres e-mail, wyrażasz zgodę na otrzymywanie od nas informacji pocztą e-mail oraz na przetwarzanie danych osobowych zgodnie z Polityką prywatności Zantro.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>Aby zgłosić problem z programem, skontaktuj się z pomocą techniczną: %1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>Adres e-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>Niepoprawny adres e-mail</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>Komentarz nie może być pusty.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Adres e-mail został skopiowany do schowka</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>Nie udało się wysłać wiadomości. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Poprzedni obraz</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Następny obraz</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Tematy pomocy</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Przywróć domyślne skróty tej grupy</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>Wybrany skrót jest już używany. Wybierz inny.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Operacje na plikach</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Rozmiar pędzla</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Operacje na obrazie</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Poprzedni obraz</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Następny obraz</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Większy pędzel</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Mniejszy pędzel</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Porównaj obok siebie</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Pokaż oryginał</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Zatwierdź wklejenie</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Odrzuć wklejenie</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Usuń zaznaczenie</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Rozpocznij usuwanie</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Resetuj zaznaczenie</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Przesuwanie (przytrzymaj)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Wskazówka dla bieżącego narzędzia</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>Pokaż wskazówkę</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Nie pokazuj więcej</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>Ta funkcja wymaga modelu (%1), który nie jest zainstalowany. Aby go zainstalować, skopiuj jego pakiet do folderu programu.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>Ta funkcja wymaga modeli (%1), które nie są zainstalowane. Aby je zainstalować, skopiuj ich pakiety do folderu programu.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>automatyczna korekta</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>jakość obrazu</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>oświetlenie HDR</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>wykrywanie zamglenia</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>wykrywanie horyzontu</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>renowacja zdjęć</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>koloryzacja</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>poziomowanie</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>automatyczne zaznaczanie</translation>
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
        <translation>Kliknij dwukrotnie, aby edytować</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>Naciśnij wybrany klawisz</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>Nie udało się zarejestrować podanego skrótu. Wybierz inny.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>nazwa pliku</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>Nie można sprawdzić aktualizacji: nie skonfigurowano serwera aktualizacji.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Nie można teraz sprawdzić aktualizacji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>Jak chętnie poleciłbyś %1 znajomym?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>Nie polecę</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Polecę</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Skomentuj swoją ocenę. Co Ci się podoba w programie? Czego brakuje?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>Wybierz plik docelowy</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Folder nie istnieje.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>Nie masz uprawnień do zapisu w tym folderze.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>Pipeta</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Ścieżka folderu tymczasowego</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Pobieraj aktualizacje w tle</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Wysyłaj do Zantro anonimowe dane o działaniu programu</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Zapisuj rozszerzone logi dla pomocy technicznej</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Zapamiętaj ostatnią sesję</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Dowiedz się więcej...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Nieprawidłowa ścieżka folderu tymczasowego</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Trwa usuwanie, czekaj…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>Przetwarzanie zdjęcia, proszę czekać…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Otwórz pliki</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Zastąpić istniejący plik?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Zastąpić istniejący plik?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>Metadane to specjalne dane, w których
 zapisywane są różne informacje: od 
 danych aparatu po informacje GPS, datę
 i godzinę wykonania zdjęcia itp.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Usuń dane GPS</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Usuń wszystkie &lt;a href=&quot;#&quot;&gt;metadane&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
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
        <translation>Brak</translation>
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
        <translation>Błąd autoryzacji. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>Nie można pobrać listy albumów</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Brak uprawnień do pobrania listy albumów</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Brak uprawnień do utworzenia albumu</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>Nie można utworzyć albumu</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>Nie można utworzyć pliku tymczasowego</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>Nie można zapisać pliku do udostępnienia</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Brak uprawnień do przesłania</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Błąd przesyłania</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>Zapisz w folderze %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Widoczne dla wszystkich</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Widoczne dla znajomych</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Widoczne tylko dla mnie</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Udostępnij na tablicy</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>zaloguj się ponownie</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>Niektóre skróty klawiszowe są w konflikcie. Czy chcesz je zresetować?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Edytor skrótów klawiszowych</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>Błąd autoryzacji. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>Nie jesteś zalogowany</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;Zalogowano jako&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Wylogowanie: czy na pewno?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>Czy na pewno chcesz się wylogować?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>Nie można zapisać pliku w folderze</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>Rybie oko</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso wielokątne</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Inne opcje</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Retusz</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Usuń obiekty</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Kadruj</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Usuń tło</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Ramki</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Odszumianie</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Automatyczna renowacja</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Kopiuj i wklej</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>Kolaż</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>Cofnij zmiany</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Cofnij
zmiany</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Ponów zmiany</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Ponów
zmiany</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Dopasuj automatycznie</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>Oświetlenie HDR</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Narzędzia zaznaczania</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Narzędzia zaznaczania&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Opis narzędzi zaznaczania.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Kliknij dwukrotnie nazwę suwaka, aby go zresetować.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Wklejenie obrazu spowoduje utratę zaznaczenia.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Opuszczenie karty spowoduje utratę zaznaczenia.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Rozmiar pędzla</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Wygładzanie pędzla</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Krycie pędzla</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Zaznaczanie pędzlem</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Wygładzanie lassa</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Krycie lassa</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Wygładzanie wielokąta</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Krycie wielokąta</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso wielokątne</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Rozmiar różdżki</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Wygładzanie różdżki</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Krycie różdżki</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Czułość różdżki</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Zaznaczanie różdżką</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Zaokrąglenie rogów prostokąta</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Wygładzanie prostokąta</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Krycie prostokąta</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Zaznaczanie prostokątne</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Rozmiar gumki</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Wygładzanie gumki</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Krycie gumki</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Gumka zaznaczenia</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Balans bieli&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Kliknij ikonę pipety. Znajdź na zdjęciu biały lub zbliżony do białego punkt i kliknij go. Balans bieli zostanie dopasowany automatycznie.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;Jak odnowić zdjęcie:&lt;/P&gt;											&lt;P&gt;%1 Obraz zostanie przekształcony w odcienie szarości.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>Obraz jest za duży. Zmniejszyć do %1 × %2?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>Wystąpił problem z pobieraniem, 
 sprawdź połączenie z internetem lub skontaktuj się z pomocą techniczną.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Stare zdjęcia najlepiej odnawiać z ostrego skanu. Odnowione zdjęcie jest szare: zaznacz „Koloruj zdjęcie”, aby uzyskać naturalne kolory.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Zmieniaj opcje po odnowieniu: zdjęcie zmienia się od razu, a Cofnij wycofuje każdy krok.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Jeszcze nie pobrano</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Użyj tego obrazu jako nowego tła</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Zastosuj i zapisz</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>Zapisanie zdjęcia zastosuje nowe tło.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Rozmiar gumki:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Rozmiar pędzla:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Pokaż przewodnik usuwania tła</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Zaznacz obiekt</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Dopasuj krawędzie</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Usuń tło</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Przełączenie karty zresetuje bieżące zaznaczenie.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>Automatyczna segmentacja nie znalazła obiektów.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Wklejenie obrazu odrzuci wszystkie zmiany.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Opuszczenie karty odrzuci wszystkie zmiany.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Wklejenie obrazu spowoduje utratę zaznaczenia.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Opuszczenie karty spowoduje utratę zaznaczenia.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Użyj własnego koloru jako nowego tła: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Szczegółowa instrukcja</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Wróć do poprzedniego kroku</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>O automatycznym zaznaczeniu</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>Użyj wybranego obrazu jako nowego tła</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>Przesuń i zmień rozmiar wycinka</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Lasso magnetyczne</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Zaznacz obiekt</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Dopasuj krawędzie</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Krok 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Zastąp tło</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Pędzel. Użyj %1, aby zaznaczyć obiekt&lt;br/&gt;pierwszego planu, który chcesz zachować, i %2,&lt;br/&gt;aby zaznaczyć obszary tła.&lt;/P&gt;											&lt;P&gt;B. Lasso. Użyj %3, aby obrysować obiekt, i&lt;br/&gt;%4, aby obrysować obszary tła.&lt;/P&gt;											&lt;P&gt;C. Kliknij „Następny krok”.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Użyj pędzla maski, aby poprawić&lt;br/&gt;zaznaczony obszar. %1 dodaje do maski, %2&lt;br/&gt;odejmuje od niej.&lt;/PSmall&gt;											&lt;P&gt;B. W razie potrzeby popraw zaznaczenie&lt;br/&gt;pędzlem poprawiania %3.&lt;/P&gt;											&lt;P&gt;C. Kliknij „Następny krok”.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Wybierz kolor tła lub kliknij „Dodaj&lt;br/&gt;obraz”.&lt;/P&gt;											&lt;P&gt;B. W razie potrzeby rozmyj i przesuń krawędzie&lt;br/&gt;suwakami „Rozmycie krawędzi” i „Przesunięcie krawędzi”.&lt;/P&gt;											&lt;P&gt;C. Kliknij „Zastosuj”.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Prosta</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Podwójna</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełna</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Znaczek pocztowy</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Zdjęcie natychmiastowe</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Ścięte rogi</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Podwójna ramka</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Ramka krzyżowa</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>Czy chcesz zastosować wybraną ramkę?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>Obraz jest zbyt duży dla tej ramki.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Zaokrąglenie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Szerokość zewnętrzna</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>Szerokość wewnętrzna</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Kolor zewnętrzny</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>Kolor wewnętrzny</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Wysokość dolna</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Rozmiar rogu</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>Czy chcesz usunąć zdjęcie z kolażu?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Dodaj zdjęcie</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>Czy chcesz zastosować wybrany kolaż?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>Nie można wkleić obrazu</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>Obraz jest zbyt duży, aby go wkleić.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>Nie udało się zastosować wcześniej wklejonego obrazu, więc nowy obraz nie został dodany.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>Nie można otworzyć wybranego pliku</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;Czy chcesz wkleić bieżący obraz?&lt;/b&gt;&lt;br&gt;Obraz zostanie wklejony, jeśli opuścisz to miejsce.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>Media społecznościowe</translation>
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
        <translation>Automatyczne odszumianie</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Wskazówka automatycznego odszumiania</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Trwa odszumianie, czekaj…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Usuwanie presetu</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>Czy na pewno chcesz usunąć ten preset?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Oświetlony pokój</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Słabe światło lampy</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Zmierzch</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Impreza</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Koncert</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Scena nocna</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Główne presety</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Presety użytkownika</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>Nie ma jeszcze zapisanych presetów</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensywność: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>Maska kształtu</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>Blady</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>Piaskowy</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Szklarnia</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Szron</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Światło lampy</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Bez</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mięta</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kryształ</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Zmierzch</translation>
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
        <translation>Dramatyczny</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>Nostalgiczny</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>Cz&amp;B</translation>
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
        <translation>Tycjan</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>Rafael</translation>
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
        <translation>Gwiazdy</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Nocne światła</translation>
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
        <translation>Słońce</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Serca</translation>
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
        <translation>Brudny</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>Grunge vintage</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Woda</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>Winieta 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>Winieta 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>Winieta 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>Winieta 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>Winieta 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>Winieta 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>Winieta 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>Winieta 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>Winieta 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>Winieta 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Obraz olejny</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Rybie oko</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>Słabe szczegóły</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Mocne szczegóły</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Szkic</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Kwasowy</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Szary kwasowy</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pikselizacja</translation>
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
        <translation>Prześwietlenia 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Prześwietlenia 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Prześwietlenia 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Prześwietlenia 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Prześwietlenia 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Prześwietlenia 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Prześwietlenia 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Kolorowa fantazja 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Kolorowa fantazja 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Kolorowa fantazja 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Kolorowa fantazja 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Kolorowa fantazja 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Kolorowa fantazja 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Kolorowa fantazja 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Kolorowa fantazja 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Kolorowa fantazja 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Kolorowa fantazja 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>Kreatywny 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>Kreatywny 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>Kreatywny 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>Kreatywny 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>Kreatywny 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>Kreatywny 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>Efekt „%1”</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Wklejenie obrazu odrzuci wszystkie zmiany.&lt;br&gt;Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Opuszczenie karty odrzuci wszystkie zmiany.&lt;br&gt;Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>Grupy efektów</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>Wszystkie efekty</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Ulubione efekty</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Popularne efekty</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczne</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Kolorowe okulary</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Tekstury</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Winieta</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Sztuka</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>LightLeaks</source>
        <translation>Prześwietlenia</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Kolorowa fantazja</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Kreatywne</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Rozmiar pędzla:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Rozmiar gumki:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Rozmiar stempla:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Wklejenie obrazu spowoduje utratę zaznaczenia</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Opuszczenie karty spowoduje utratę zaznaczenia</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>Jak usuwać obiekty:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Szczegółowa instrukcja</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>Jak usuwać obiekty</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensywność: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Utwórz nowy preset</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Zmień nazwę presetu</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>Bieżący rozmiar obrazu: %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Usuń odblaski automatycznie</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Usuń automatycznie</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Tryb ręczny</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Czekaj, trwa pobieranie biblioteki rozpoznawania</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wymaż</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Czekaj, trwa wykrywanie twarzy.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>Na tym zdjęciu nie wykryto twarzy. Spróbuj innego zdjęcia.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>Twarz została znaleziona.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Wybierz twarz, którą chcesz retuszować.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>Pobrany plik zasobów jest uszkodzony. Sprawdź połączenie z internetem, uruchom ponownie program i spróbuj jeszcze raz</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>Rozpoznawanie twarzy nie powiodło się. Użyj trybu ręcznego</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Pędzel palec</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Pędzel powiększania</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Pędzel zmniejszania</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Narzędzia modelowania:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Skóra</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Oczy</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Usta</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Wklejenie obrazu odrzuci wszystkie zmiany retuszu.&lt;br&gt;Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;Czy chcesz zapisać zmiany?&lt;/b&gt;&lt;br&gt;Jeśli opuścisz to miejsce, wszystkie niezapisane zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Rozmiar gumki:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Rozmiar pędzla:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Miękkość gumki:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Miękkość pędzla:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Intensywność:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Intensywność koloru:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Powiększanie oczu</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Kształt twarzy</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Powrót do listy retuszu</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>Jak używać tego retuszu</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Kolor własny</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Kolor %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>Automatyczne poziomowanie</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>Idealny horyzont!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>Nie znaleziono horyzontu!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Wyrównanie:</translation>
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
        <translation>Wybierz</translation>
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
        <translation>Ostatnio używane</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popularne</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Kliknij dwukrotnie, aby edytować</translation>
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
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>Obróć tekst</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>Obróć tekst wraz z literami</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Pochyl</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>Pochyl tekst</translation>
    </message>
    <message>
        <source>p</source>
        <translation>Perspektywa</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>Perspektywa tekstu</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Kąt liter</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Pochylenie poziome</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Pochylenie pionowe</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>Perspektywa pozioma</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>Perspektywa pionowa</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation>Rybie oko</translation>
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
        <translation>Szybkie ulepszanie</translation>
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
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>Obraz zostanie zapisany z białym tłem, ponieważ format %1 nie obsługuje przezroczystości. Aby zachować przezroczyste obszary obrazu, zapisz go w jednym z następujących formatów: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>Z powodu ograniczeń pamięci obraz został zmniejszony do przetwarzania</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>Plik jest uszkodzony; części obrazu nie udało się odczytać.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Projekt zdjęcia Zantro (%1)</translation>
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
        <translation>Rozpocznij pokaz slajdów</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Przesuń obraz</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Aby przesuwać powiększony obraz, kliknij i przeciągnij, przytrzymując &lt;b&gt;Spację&lt;/b&gt;+%1, naciśnij dwukrotnie %2 lub użyj narzędzia &lt;b&gt;Rączka&lt;/b&gt; %3.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;Czy chcesz zapisać zmiany?&lt;/b&gt;&lt;br&gt;Wszystkie niezapisane zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Przenoszenie plików...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>Nie można przenieść folderu tymczasowego</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>Nie można przenieść folderu tymczasowego, pliki pozostały w tym samym miejscu</translation>
    </message>
</context>
</TS>
