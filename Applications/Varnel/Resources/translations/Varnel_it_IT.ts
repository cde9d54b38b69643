<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Ripristina tutti i cursori di regolazione.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Create new album</source>
        <translation>Crea nuovo album</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Privacy:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Nome album:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Inserisci il nome dell&apos;album</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Messaggio album:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Inserisci il testo del messaggio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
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
        <translation>Valuta la nostra app nell&apos;App Store</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;L&apos;applicazione verrà riavviata.&lt;/b&gt;&lt;br&gt;Vuoi continuare?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>Profondo</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>Migliora la foto automaticamente</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Miglioramento automatico</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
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
        <translation>Restauro di una foto</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Colora foto</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Migliora foto</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaura</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>BrushWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>È la prima volta?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Prova la nostra fantastica foto demo!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Ultimo file modificato:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Miglioramento magico</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Elimina foto</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Modelli di collage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Spaziatura:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Arrotondamento angoli:</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Selettore</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Colore attuale</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Scegli colore</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>Hai completato il tour e puoi iniziare</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonale</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Immagine impostazioni</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacità:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Raggio di arrotondamento:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Spessore:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Colore contorno</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Colore ombra:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Angolo ombra:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Raggio sfocatura:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Colore ombra</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Inverti proporzioni</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Descrizione della funzione</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Descrizione dell&apos;animazione</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Salta il tour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Ho capito!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Riduzione rumore automatica</translation>
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation>Scarica il plug-in di restauro</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Download del plug-in di restauro</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Usa lo strumento Livella per raddrizzare facilmente le immagini. Fai clic e trascina sull&apos;immagine per tracciare una linea che deve essere orizzontale o verticale. L&apos;immagine verrà quindi ruotata e ritagliata automaticamente in base alla guida.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;Definisci un punto di origine per la clonazione!&lt;/b&gt;&lt;br&gt;Tieni premuto il tasto %1 e fai clic con il tasto sinistro sull&apos;area da clonare. Poi rilascia il tasto %1 e dipingi sull&apos;area da cancellare.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>Tieni premuto il tasto %1 e fai clic con il tasto sinistro sull&apos;area da clonare. Poi rilascia il tasto %1 e dipingi sull&apos;area da cancellare.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>Lo strumento Bacchetta magica consente di selezionare con un solo clic aree di colori simili. Usa la tolleranza per regolare la gamma di colori selezionata con un clic.</translation>
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation>Rinomina preset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Rimuovi preset</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Aggiungi nuovo preset</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Aggiungi l&apos;effetto ai preferiti</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Applica l&apos;effetto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Annulla l&apos;effetto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Effetto casuale</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Pennello primo piano&lt;/b&gt;&lt;br&gt;
Usa il pennello primo piano per contrassegnare aree o oggetti in primo piano. In base alla selezione, l&apos;algoritmo rileverà il confine tra primo piano e sfondo.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Pennello (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Pennello sfondo&lt;/b&gt;&lt;br&gt;
Usa il pennello sfondo per contrassegnare le aree di sfondo da rimuovere. Tutto ciò che si trova fuori dal confine giallo verrà cancellato.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>Pennello (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>Ammorbidisci contorni:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Gomma selezione&lt;/b&gt;&lt;br&gt;
Cancella parti della selezione del primo piano o dello sfondo.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Lazo più&lt;/b&gt;&lt;br&gt;
Usa il lazo.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Lazo (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Lazo meno&lt;/b&gt;&lt;br&gt;
Usa il lazo -</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Lazo (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Deseleziona tutte le aree selezionate</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Ripristina selezione</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Regola i bordi</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Pennello maschera</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Maschera primo piano&lt;/b&gt;&lt;br&gt;
Usa il pennello primo piano per contrassegnare aree o oggetti in primo piano. In base alla selezione, l&apos;algoritmo rileverà il confine tra primo piano e sfondo.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Maschera (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Maschera sfondo&lt;/b&gt;&lt;br&gt;
Usa il pennello sfondo per contrassegnare le aree di sfondo da rimuovere. Tutto ciò che si trova fuori dal confine giallo verrà cancellato.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Maschera (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Dimensione pennello:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Morbidezza pennello:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Perfeziona bordi</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Perfeziona bordi (magico)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Usa uno sfondo trasparente</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Usa questo colore come nuovo sfondo: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Usa un colore personalizzato come nuovo sfondo: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Usa un colore personalizzato come nuovo sfondo: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Apri un file immagine da usare come nuovo sfondo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Sfoca bordi:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Sposta bordi:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>Adatta allo sfondo:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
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
        <translation>Come usare il pennello:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>Come usare il lazo:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>Come perfezionare i bordi:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>Come rimuovere lo sfondo:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Strumenti di selezione</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Bacchetta</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Timbro clone</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Differenza di colore:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Sfocatura:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Cancella selezione</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Deseleziona tutte le aree selezionate</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Ripristina selezione</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Distanza sorgente</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Avvia la rimozione degli oggetti selezionati.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Avvia cancellazione</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Timbro clone: %1+clic imposta la sorgente</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>Informazioni file</translation>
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
        <translation>Informazioni su %1</translation>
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
        <translation>Precedente</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Mostra barra</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Mostra o nascondi la barra</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Didascalia</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation>Come cancellare e cambiare lo sfondo di una foto</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Sfondo casuale</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation>Per chiudere il tracciato del Lazo, porta il cursore sul cerchio finale</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation>Grazie per aver scelto il software Zantro!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Abbiamo sconti
speciali per te!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Registrati ora e sarai tra i primi a conoscere
le nostre offerte speciali e i saldi.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>Puoi annullare l&apos;iscrizione in qualsiasi momento.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>Iscrivendoti, accetti di ricevere le nostre e-mail di marketing e che Zantro utilizzi i tuoi dati personali in conformità con la nostra Informativa sulla privacy.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Leggi l&apos;Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> Informazioni sul prodotto</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Verifica aggiornamenti…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferenze...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Scorciatoie</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Altri software Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Prova Zantro Solvari Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> Nascondi %1</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Nascondi altre</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Esci</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Ottieni Zantro Orvanta</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Scopri Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Apri progetto...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Progetti recenti</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Salva progetto con nome...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Salva progetto con nome</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Apri selezione...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Salva selezione...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informazioni sul file</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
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
        <translation>Verifica aggiornamenti…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Altri software Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Prova Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Ottieni Zantro Orvanta</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Scopri Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>Informazioni su Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Lezioni video</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Lascia un feedback</translation>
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
        <translation> Lingua</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Tema</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro sui social</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>Nuovo preset</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>Il nome &quot;%1&quot; esiste già, scegline un altro.</translation>
    </message>
</context>
<context>
    <name>OfferDemoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Welcome to Zantro Solvari!</source>
        <translation>Benvenuto in Zantro Solvari!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Segui un breve tour</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Inizia il tour</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>No, grazie</translation>
    </message>
</context>
<context>
    <name>PipetteWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>Capovolta orizzontalmente</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>Ruotata di 180 gradi</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Capovolta verticalmente</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Capovolta verticalmente e ruotata di 90 gradi</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>Ruotata di 270 gradi</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Capovolta verticalmente e ruotata di 270 gradi</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>Ruotata di 90 gradi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luce diurna</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Tungsteno (luce a incandescenza)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Bel tempo</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>Fluorescente luce diurna (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Fluorescente bianco diurno (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Fluorescente bianco freddo (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>Fluorescente bianco (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Luce standard A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Luce standard B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Luce standard C</translation>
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
        <translation>Tungsteno da studio ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Altra sorgente luminosa</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Scena notturna</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vista ravvicinata</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Vista distante</translation>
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
        <translation>Non calibrato</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Duro</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Bracketing automatico</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Senza flash</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Scattato</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Scattato, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Scattato, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Sì, non scattato</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Sì, forzato</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Sì, forzato, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Sì, forzato, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>No, forzato</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>No, non scattato, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>No, auto</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Sì, auto</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Sì, auto, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Sì, auto, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Nessuna funzione flash</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>No, nessuna funzione flash</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Sì, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Sì, riduzione occhi rossi, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Sì, riduzione occhi rossi, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Sì, forzato, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Sì, forzato, riduzione occhi rossi, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Sì, forzato, riduzione occhi rossi, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>No, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>No, auto, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Sì, auto, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Sì, auto, riduzione occhi rossi, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Sì, auto, riduzione occhi rossi, luce di ritorno rilevata</translation>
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
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Produttore fotocamera</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Modello fotocamera</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>Numero f</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Modalità flash</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>Lunghezza focale equivalente 35 mm</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Sorgente luminosa</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Tipo di scena</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Distanza del soggetto</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Unità di risoluzione</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>Risoluzione X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Risoluzione Y</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Modalità di esposizione</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Formato sconosciuto</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>Descrizione della segmentazione automatica</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>Fai clic su &quot;Passo successivo</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Altra dimensione</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Dimensione attuale</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Imposta dimensione:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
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
        <translation>Levigatura pelle</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Rughe</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Imperfezioni</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Riflessi</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Fondotinta</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Fard</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Occhi rossi</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Ingrandimento occhi</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Colore occhi</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Ombretto</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Mascara</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Sopracciglia</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Rossetto</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Sbiancamento denti</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Colore capelli</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Forma del viso</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>Rimodella</translation>
    </message>
</context>
<context>
    <name>RetouchSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Ritocco</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation>Come rimuovere le imperfezioni</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>Come rimuovere le rughe</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>Come rimuovere i riflessi</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>Come cambiare il colore degli occhi</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>Come aggiungere il mascara</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>Come usare il rimodellamento</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>Come rimuovere l&apos;effetto occhi rossi</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Imposta la dimensione del pennello leggermente più grande della pupilla.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Fai clic sulla pupilla per rimuovere l&apos;effetto occhi rossi.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Rifletti</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Raddrizzamento automatico</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Strumento Livella</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Traccia una guida per raddrizzare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Usa lo strumento Livella per tracciare una guida orizzontale o verticale.</translation>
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
        <translation>Salva foto</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Salvataggio foto</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipi di file</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Dimensione: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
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
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Cancella selezione</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Ripristina selezione</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separa</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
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
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Scrivi qui il tuo messaggio</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Scrivi qui i tuoi hashtag</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Salva nella cartella</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>L&apos;accelerazione NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; è stata disattivata nel Pannello di controllo NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;. Per attivare l&apos;accelerazione CUDA&amp;#8482; per Zantro Cantorel, seleziona &lt;b&gt;Processore NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; ad alte prestazioni&lt;/b&gt; come processore grafico preferito nel Pannello di controllo NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Istruzioni dettagliate&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>Purtroppo il driver della scheda grafica attualmente installato non supporta l&apos;accelerazione NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482;.&lt;br&gt;&lt;br&gt;Puoi installare una versione precedente del driver della scheda grafica NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; per attivare l&apos;accelerazione CUDA&amp;#8482;. Per farlo, scarica il pacchetto di installazione e segui le istruzioni del produttore per installare il driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Scarica driver&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Fai clic per rilevare i volti</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation>L&apos;immagine è stata caricata su Facebook!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Apri il post</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Inserisci il testo</translation>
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
        <translation>Crea una nuova area di testo.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Cerca caratteri</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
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
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Spessore contorno:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Colore contorno</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Colore bordo</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Bordo:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Spessore bordo:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Posizione testo:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Deformazione testo:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Aggiungi fumetto</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Aggiungi fumetto</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>Posizione forma:</translation>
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
        <translation>Elimina tutti i blocchi di testo dall&apos;immagine</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>TiffOptions</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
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
        <translation> poll.</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> cm)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>percentuale</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>percentuale</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Bilanciamento del bianco</translation>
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
        <translation>Immagine_%1.%2</translation>
    </message>
</context>
<context>
    <name>WorkspaceWidget</name>
    <message>
        <source>File information</source>
        <translation>Informazioni sul file</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>Oppure scopri il programma in modalità tutorial</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Prova la demo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Prima / Dopo</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>prima/dopo</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>tieni premuto B</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Trascina qui
la tua immagine</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Scegli il file da caricare</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>L&apos;indirizzo e-mail è stato copiato negli appunti</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>Si è verificato un errore. Il programma continua; salva il tuo lavoro.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Rumore di luminanza</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Rumore di colore</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidezza</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Visibile a tutti</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Visibile agli amici</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Visibile solo a me</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passo &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; di %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Ecco gli strumenti. Ogni pulsante apre le impostazioni del suo strumento nel pannello sottostante; il tour inizia con le regolazioni.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>La foto è stata appena migliorata automaticamente. Trascina i cursori del pannello per regolare luce, colore e dettagli.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>Vuoi vedere cosa è cambiato? Questo pulsante confronta la foto modificata con l&apos;originale.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Ecco l&apos;originale e il risultato affiancati. Premi di nuovo il pulsante per tornare alla vista singola.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Annulla o ripeti qui gli ultimi passaggi, oppure reimposta tutte le modifiche per ripartire dall&apos;originale.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Ingrandisci per osservare i dettagli oppure adatta l&apos;intera foto alla finestra.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Passa alla foto precedente o successiva della stessa cartella.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>Soddisfatto del risultato? Salva qui la foto o condividila.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Trascina un cursore a sinistra o a destra e guarda la foto cambiare.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>Fai clic per avviare il download</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Attendi, download di %1 in corso</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>Si è verificato un problema durante il download di %1, 
 controlla la connessione Internet o contatta il nostro supporto tecnico.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 non è installato e non è configurato alcun indirizzo di download.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>Si è verificato un problema durante il download della risorsa,
controlla la connessione Internet o contatta il nostro supporto tecnico.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>Aiutaci a migliorare!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>Consenti a %1 di inviarci dati anonimi sull&apos;utilizzo del programma. Questi dati non contengono informazioni personali identificabili e vengono usati solo per migliorare il nostro software.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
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
        <translation>Commento</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>Grazie per aver scelto %1 Condividi con noi le tue impressioni e i tuoi commenti sul programma.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Scopri di più...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>Inviando il tuo indirizzo e-mail, accetti di ricevere nostre informazioni via e-mail e il trattamento dei dati personali in conformità con l&apos;Informativa sulla privacy di Zantro.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>Per segnalare un problema con il programma, contatta il supporto tecnico all&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>L&apos;e-mail non può essere vuota.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>L&apos;indirizzo e-mail non è valido</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>Il commento non può essere vuoto.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>L&apos;indirizzo e-mail è stato copiato negli appunti</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>Impossibile inviare il messaggio. Controlla la connessione a Internet e riprova.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Immagine precedente</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Immagine successiva</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Argomenti della guida</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Ripristina le scorciatoie predefinite del gruppo</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>La scorciatoia scelta è già in uso. Scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Azioni sui file</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Azioni sull&apos;immagine</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Immagine precedente</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Immagine successiva</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Pennello più grande</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Pennello più piccolo</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Confronta affiancati</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Mostra originale</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Applica incolla</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Annulla incolla</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Rimuovi selezione</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Avvia cancellazione</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Reimposta selezione</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Sposta (tieni premuto)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Suggerimento per lo strumento attuale</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>Mostra suggerimento</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>Questa funzione richiede il modello per %1, che non è installato. Per installarlo, copia il suo pacchetto nella cartella del programma.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>Questa funzione richiede i modelli per %1, che non sono installati. Per installarli, copia i loro pacchetti nella cartella del programma.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>regolazione automatica</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>qualità dell&apos;immagine</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>illuminazione HDR</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>rilevamento della foschia</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>rilevamento dell&apos;orizzonte</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>restauro delle foto</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>colorazione</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>livellamento</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>selezione automatica</translation>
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
        <translation>Doppio clic per modificare</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>Premi il tasto desiderato</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>Impossibile registrare la scorciatoia specificata. Scegline un&apos;altra.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>nome file</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>Impossibile verificare gli aggiornamenti: nessun server di aggiornamento configurato.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Al momento non è possibile verificare gli aggiornamenti. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>Con quale probabilità consiglieresti %1 ai tuoi amici?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>Non lo consiglierei</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Lo consiglierei</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Scrivi un commento sulla tua valutazione. Cosa ti piace del programma? O cosa manca?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>Scegli il file di destinazione</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>Non hai i permessi per salvare in questa cartella.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>Contagocce</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Condivisione</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Percorso della cartella temporanea</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verifica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Scarica gli aggiornamenti in background</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Invia a Zantro dati anonimi sul funzionamento del programma</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Salva log dettagliati per il supporto tecnico</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Salva l&apos;ultima sessione</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Scopri di più...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Percorso della cartella temporanea non valido</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Cancellazione in corso, attendi…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>Elaborazione della foto in corso, attendere…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Sovrascrivere il file esistente?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Sovrascrivere il file esistente?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>I metadati sono dati speciali che
 memorizzano varie informazioni: dai dettagli 
 della fotocamera ai dati GPS, alla data
 e all&apos;ora dello scatto, ecc.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Apri nella cartella</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Rimuovi dati GPS</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Rimuovi tutti i &lt;a href=&quot;#&quot;&gt;metadati&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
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
        <translation>Nessuna</translation>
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
        <translation>Errore di autenticazione. Riprova.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>Impossibile ottenere l&apos;elenco degli album</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Permessi insufficienti per ottenere l&apos;elenco degli album</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Permessi insufficienti per creare un album</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>Impossibile creare l&apos;album</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>Impossibile creare il file temporaneo</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>Impossibile salvare il file da condividere</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Permessi insufficienti per il caricamento</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>Salva nella cartella %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Visibile a tutti</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Visibile agli amici</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Visibile solo a me</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Condividi nel feed</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>accedi di nuovo</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>Alcune scorciatoie sono in conflitto. Vuoi ripristinarle?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Editor scorciatoie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>Errore di autenticazione. Riprova.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>Non hai effettuato l&apos;accesso</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;Hai effettuato l&apos;accesso come&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Disconnessione: sei sicuro?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>Vuoi davvero disconnetterti?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>Impossibile salvare il file nella cartella</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>Fish-eye</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonale</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Altre scelte</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Ritocco</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Rimuovi oggetti</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Cornici</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Riduci rumore</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Restauro automatico</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Copia e incolla</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Ridimensiona</translation>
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
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Annulla 
modifiche</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Ripeti modifiche</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Ripeti 
modifiche</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Regola automaticamente</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>Illuminazione HDR</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Strumenti di selezione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Strumenti di selezione&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Descrizione degli strumenti di selezione.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Fai doppio clic sul nome di un cursore per ripristinarlo.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Incollando l&apos;immagine si perde la selezione.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Uscendo dalla scheda si perde la selezione.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Smussatura pennello</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Opacità pennello</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Selezione a pennello</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Smussatura lazo</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Opacità lazo</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Smussatura poligono</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Opacità poligono</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonale</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Dimensione bacchetta</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Smussatura bacchetta</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Opacità bacchetta</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Sensibilità bacchetta</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Selezione a bacchetta</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Angoli arrotondati rettangolo</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Smussatura rettangolo</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Opacità rettangolo</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Selezione rettangolare</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Dimensione gomma</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Smussatura gomma</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Opacità gomma</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Gomma di selezione</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Bilanciamento del bianco&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Fai clic sull&apos;icona del contagocce. Trova nella foto un punto bianco o quasi bianco e fai clic su di esso. Il bilanciamento del bianco verrà regolato automaticamente.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;Come restaurare una foto:&lt;/P&gt;											&lt;P&gt;%1 L&apos;immagine diventerà in scala di grigi.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>L’immagine è troppo grande. Ridimensionarla a %1 × %2?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>Si è verificato un problema durante il download, 
 controlla la connessione Internet o contatta il nostro supporto tecnico.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Le foto vecchie si restaurano meglio da una scansione nitida. La foto restaurata è grigia: seleziona «Colora foto» per colori naturali.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Modifica le opzioni dopo il restauro: la foto si aggiorna subito e Annulla torna indietro di un passo alla volta.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Non ancora scaricata</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Usa questa immagine come nuovo sfondo</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Applica e salva</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>Il salvataggio della foto applica il nuovo sfondo.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Dimensione cancellazione:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Dimensione pennello:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Mostra la guida alla rimozione dello sfondo</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Seleziona l&apos;oggetto</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Regola i bordi</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Rimuovi lo sfondo</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Cambiando scheda verrà ripristinata la selezione attuale.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>La segmentazione automatica non ha trovato oggetti.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Incollando l&apos;immagine verranno scartate tutte le modifiche.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Uscendo dalla scheda verranno scartate tutte le modifiche.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Incollando l&apos;immagine si perde la selezione.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Uscendo dalla scheda si perde la selezione.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Usa un colore personalizzato come nuovo sfondo: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Istruzioni dettagliate</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Torna al passaggio precedente</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>Informazioni sulla selezione automatica</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>Usa l&apos;immagine scelta come nuovo sfondo</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>Sposta e ridimensiona il ritaglio</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Lazo magnetico</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Seleziona l&apos;oggetto</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Regola i bordi</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Passo 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Sostituisci lo sfondo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Pennello. Usa %1 per contrassegnare l&apos;oggetto&lt;br/&gt;in primo piano da mantenere e %2 per&lt;br/&gt;contrassegnare le aree di sfondo.&lt;/P&gt;											&lt;P&gt;B. Lazo. Usa %3 per contornare l&apos;oggetto e&lt;br/&gt;%4 per contornare le aree di sfondo.&lt;/P&gt;											&lt;P&gt;C. Fai clic su &quot;Passo successivo&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Usa il pennello maschera per correggere&lt;br/&gt;l&apos;area selezionata. %1 aggiunge alla maschera, %2&lt;br/&gt;sottrae.&lt;/PSmall&gt;											&lt;P&gt;B. Se necessario, perfeziona la selezione con il&lt;br/&gt;pennello di perfezionamento %3.&lt;/P&gt;											&lt;P&gt;C. Fai clic su &quot;Passo successivo&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Scegli il colore di sfondo o fai clic su &quot;Aggiungi&lt;br/&gt;immagine&quot;.&lt;/P&gt;											&lt;P&gt;B. Se necessario, sfuma e sposta i bordi con&lt;br/&gt;i cursori &quot;Sfoca bordi&quot; e &quot;Sposta bordi&quot;.&lt;/P&gt;											&lt;P&gt;C. Fai clic su &quot;Applica&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppia</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Piena</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Francobollo</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Foto istantanea</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Angoli smussati</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Cornice doppia</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Cornice incrociata</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>Vuoi applicare la cornice selezionata?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>L&apos;immagine è troppo grande per questa cornice.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Larghezza esterna</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>Larghezza interna</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Colore esterno</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>Colore interno</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Altezza inferiore</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Dimensione angoli</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>Vuoi rimuovere l&apos;immagine dal collage?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Aggiungi foto</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>Vuoi applicare il collage selezionato?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>Impossibile incollare l&apos;immagine</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>L&apos;immagine è troppo grande per essere incollata.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>Non è stato possibile applicare l&apos;immagine incollata in precedenza, quindi la nuova immagine non è stata aggiunta.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>Impossibile aprire il file scelto</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;Vuoi incollare l&apos;immagine attuale?&lt;/b&gt;&lt;br&gt;L&apos;immagine verrà incollata se esci.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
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
        <translation>Social network</translation>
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
        <translation>Riduzione rumore automatica</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Descrizione della riduzione rumore automatica</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Riduzione del rumore in corso, attendi…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Eliminazione preset</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>Vuoi davvero eliminare questo preset?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Stanza illuminata</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Luce soffusa</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Crepuscolo</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Festa</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Concerto</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Scena notturna</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Preset principali</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Preset utente</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>Non ci sono ancora preset salvati</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensità: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>Maschera forma</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>Pallido</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>Sabbia</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Serra</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Brina</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastello</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Luce di lampada</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Menta</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristallo</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crepuscolo</translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation>Asfalto</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dramatic</source>
        <translation>Drammatico</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>Nostalgico</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>B&amp;N</translation>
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
        <translation>Tiziano</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>Raffaello</translation>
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
        <translation>Stelle</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Luci notturne</translation>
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
        <translation>Sole</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metallo</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>Consumato</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>Grunge vintage</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>Vignettatura 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>Vignettatura 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>Vignettatura 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>Vignettatura 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>Vignettatura 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>Vignettatura 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>Vignettatura 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>Vignettatura 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>Vignettatura 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>Vignettatura 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Pittura a olio</translation>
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
        <translation>Dettagli lievi</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Dettagli forti</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Schizzo</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acido</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Acido grigio</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixel</translation>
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
        <translation>Light leak 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Light leak 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Light leak 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Light leak 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Light leak 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Light leak 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Light leak 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Fantasia di colori 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Fantasia di colori 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Fantasia di colori 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Fantasia di colori 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Fantasia di colori 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Fantasia di colori 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Fantasia di colori 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Fantasia di colori 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Fantasia di colori 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Fantasia di colori 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>Creativo 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>Creativo 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>Creativo 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>Creativo 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>Creativo 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>Creativo 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>L'effetto «%1»</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Incollando l&apos;immagine verranno scartate tutte le modifiche.&lt;br&gt;Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Uscendo dalla scheda verranno scartate tutte le modifiche.&lt;br&gt;Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>Gruppi di effetti</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>Tutti gli effetti</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Effetti preferiti</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Effetti popolari</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classici</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Lenti colorate</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignettatura</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Arte</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>LightLeaks</source>
        <translation>Light leak</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Fantasia di colori</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Creativi</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Dimensione pennello:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Dimensione gomma:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Dimensione timbro:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Incollando l&apos;immagine si perde la selezione</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Uscendo dalla scheda si perde la selezione</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>Come cancellare gli oggetti:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Istruzioni dettagliate</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>Come cancellare gli oggetti</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensità: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Crea nuovo preset</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Rinomina preset</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>La dimensione attuale dell&apos;immagine è %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Rimuovi riflessi automaticamente</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Rimuovi automaticamente</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Modalità manuale</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Attendi il download della libreria di riconoscimento</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Attendi il rilevamento dei volti.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>Nessun volto rilevato in questa foto. Prova con un&apos;altra immagine.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>Il volto è stato rilevato.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Scegli il volto da ritoccare.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>Il file di risorse scaricato è danneggiato. Controlla la connessione Internet, riavvia il programma e riprova</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>Riconoscimento del volto non riuscito. Usa la modalità manuale</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Pennello dito</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Pennello ingrandimento</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Pennello riduzione</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Strumenti di rimodellamento:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Pelle</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Occhi</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Labbra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Incollando l&apos;immagine verranno scartati tutti i ritocchi.&lt;br&gt;Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;Vuoi salvare le modifiche?&lt;/b&gt;&lt;br&gt;Se esci, tutte le modifiche non salvate andranno perse.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Dimensione cancellazione:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Dimensione pennello:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Morbidezza cancellazione:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Morbidezza pennello:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Intensità:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Intensità colore:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Ingrandimento occhi</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Forma del viso</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Torna all'elenco dei ritocchi</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>Come usare questo ritocco</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Colore %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>Raddrizzamento automatico</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>Orizzonte perfetto!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>Nessun orizzonte trovato!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Allineamento:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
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
        <translation>Usati di recente</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popolari</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Doppio clic per modificare</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>Ruota testo</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>Ruota testo e lettere</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Inclina</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>Inclina testo</translation>
    </message>
    <message>
        <source>p</source>
        <translation>Prospettiva</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>Testo in prospettiva</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Angolo lettere</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Inclinazione orizzontale</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Inclinazione verticale</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>Prospettiva orizzontale</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>Prospettiva verticale</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>Arco</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Fast enhance</source>
        <translation>Miglioramento rapido</translation>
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
        <translation>Cornice</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>L&apos;immagine verrà salvata con sfondo bianco, perché il formato %1 non supporta la trasparenza. Per mantenere le aree trasparenti, salva l&apos;immagine in uno dei seguenti formati: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>A causa della memoria limitata, l&apos;immagine è stata ridimensionata per l&apos;elaborazione</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>Il file è danneggiato; non è stato possibile leggere parte dell&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Progetto foto Zantro (%1)</translation>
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
        <translation>Avvia presentazione</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Sposta immagine</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Fai clic e trascina tenendo premuto &lt;b&gt;Spazio&lt;/b&gt;+%1, premi due volte %2 oppure usa lo strumento &lt;b&gt;Mano&lt;/b&gt; %3 per spostare l&apos;immagine ingrandita.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;Vuoi salvare le modifiche?&lt;/b&gt;&lt;br&gt;Tutte le modifiche non salvate andranno perse.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Spostamento dei file...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>Impossibile spostare la cartella temporanea</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>Impossibile spostare la cartella temporanea, i file sono nella stessa posizione</translation>
    </message>
</context>
</TS>
