<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Pozlama</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Açık tonlar</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Gölgeler</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Keskinleştir</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Bulanıklaştır</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Renk tonu</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Tüm ayar kaydırıcılarını sıfırla.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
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
        <translation>Yeni albüm oluştur</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Gizlilik:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Albüm adı:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Albüm adını girin</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Albüm mesajı:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Mesaj metnini girin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Açı:</translation>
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
        <translation>Lütfen uygulamamızı AppStore’da değerlendirin</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;Uygulama yeniden başlatılacak.&lt;/b&gt;&lt;br&gt;Devam etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>Derin</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>Fotoğrafı otomatik iyileştir</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Otomatik iyileştirme</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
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
        <translation>Fotoğraf onarma</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Fotoğrafı renklendir</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Fotoğrafı iyileştir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Onar</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Metin</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>İlk kez mi kullanıyorsunuz?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Harika demo fotoğrafımızı deneyin!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Son düzenlenen dosya:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Görüntüyü Düzenle</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Sihirli İyileştirme</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Sağa döndür</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Fotoğrafı Sil</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Boyut</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Kolaj Şablonları</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arka Plan Rengi</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Köşe yuvarlama:</translation>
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
        <translation>Renk örnekleri</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Seçici</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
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
        <translation>Geçerli renk</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Renk seç</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>Tebrikler!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>Turu tamamladınız, başlamaya hazırsınız</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başla</translation>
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
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Çokgen Kement</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Kement</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Düzenleme</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opaklık:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Yuvarlama yarıçapı:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Kalınlık:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Kontur Rengi</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Gölge</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Gölge Rengi:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Gölge Açısı:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Bulanıklık yarıçapı:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Gölge rengi</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Yükseklik:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Genişlik:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Oranları Ters Çevir</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>En-boy oranını kilitle</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Özellik açıklaması</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Animasyon açıklaması</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Turu atla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Anladım!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Gürültü Azalt</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Otomatik Gürültü Azaltma</translation>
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
        <translation>Onarım eklentisini indir</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Onarım eklentisi indiriliyor</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Görüntülerinizi kolayca düzeltmek için Düzeç aracını kullanın. Yatay veya dikey olması gereken bir çizgi çizmek için görüntüye tıklayıp sürükleyin. Görüntü, kılavuza uyacak şekilde otomatik olarak döndürülür ve kırpılır.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;Lütfen klonlama için bir kaynak noktası belirleyin!&lt;/b&gt;&lt;br&gt;%1 tuşunu basılı tutun ve klonlamak istediğiniz alana sol tıklayın. Ardından %1 tuşunu bırakın ve silmek istediğiniz alanın üzerini boyayın.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>%1 tuşunu basılı tutun ve klonlamak istediğiniz alana sol tıklayın. Ardından %1 tuşunu bırakın ve silmek istediğiniz alanın üzerini boyayın.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>Sihirli Değnek aracı, benzer renkteki alanları tek tıklamayla seçmenizi sağlar. Tek tıklamayla seçilen renk aralığını tolerans ile ayarlayın.</translation>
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
        <translation>Hazır ayarı yeniden adlandır</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Hazır ayarı kaldır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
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
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Yeni hazır ayar ekle</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Efekti favorilere ekle</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Efekti uygula</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Efekti iptal et</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Rastgele efekt</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Rastgele</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Fırça</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Ön Plan Fırçası&lt;/b&gt;&lt;br&gt;
Ön plandaki alanları veya nesneleri işaretlemek için Ön Plan Fırçasını kullanın. Algoritma, seçiminize göre ön plan ile arka plan arasındaki sınırı algılar.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Fırça (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Arka Plan Fırçası&lt;/b&gt;&lt;br&gt;
Kaldırılması gereken arka plan alanlarını işaretlemek için Arka Plan Fırçasını kullanın. Sarı sınırın dışında kalan her şey silinir.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>Fırça (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>Konturları yumuşat:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Seçim Silgisi&lt;/b&gt;&lt;br&gt;
Ön plan veya arka plan seçiminin bölümlerini silin.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Kement</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Hariç tut</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Kement Artı&lt;/b&gt;&lt;br&gt;
Kementi kullanın.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Kement (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Kement Eksi&lt;/b&gt;&lt;br&gt;
Kement - kullanın</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Kement (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Seçili tüm alanların seçimini kaldır</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Seçimi sıfırla</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Kenarları ayarla</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Maske fırçası</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Ön Plan Maskesi&lt;/b&gt;&lt;br&gt;
Ön plandaki alanları veya nesneleri işaretlemek için Ön Plan Fırçasını kullanın. Algoritma, seçiminize göre ön plan ile arka plan arasındaki sınırı algılar.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Maske (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Arka Plan Maskesi&lt;/b&gt;&lt;br&gt;
Kaldırılması gereken arka plan alanlarını işaretlemek için Arka Plan Fırçasını kullanın. Sarı sınırın dışında kalan her şey silinir.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Maske (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Fırça Boyutu:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Fırça Yumuşatma:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Kenarı iyileştir</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Kenarı İyileştir (Sihirli)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Arka planı kaldır</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Saydam arka plan kullan</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Bu rengi yeni arka plan olarak kullan: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Yeni arka plan olarak özel bir renk kullan: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Yeni arka plan olarak özel bir renk kullan: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Yeni arka plan olarak kullanılacak bir görüntü dosyası açın.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Görüntü dosyası</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Kenarları bulanıklaştır:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Kenarları kaydır:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>Arka plana uyarla:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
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
        <translation>Fırça nasıl kullanılır:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>Kement nasıl kullanılır:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>Kenar iyileştirme nasıl kullanılır:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>Arka plan kaldırma nasıl kullanılır:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Seçim araçları</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Fırça</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Değnek</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Klonlama damgası</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonla</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Renk farkı:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Bulanıklık:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Seçimi sil</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Seçili tüm alanların seçimini kaldır</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Seçimi Sıfırla</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Kaynak uzaklığı</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Seçili nesneleri kaldırmaya başla.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Silmeyi Başlat</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Klon damgası: %1+tıklama kaynağı belirler</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>Dosya bilgisi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>lightButton</source>
        <translation>lightButton</translation>
    </message>
    <message>
        <source>%1 File Info</source>
        <translation>%1 dosya bilgisi</translation>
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
        <translation>Önceki</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Şeridi göster</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Şeridi göster veya gizle</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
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
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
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
        <translation>Fotoğraf arka planı nasıl silinir ve değiştirilir</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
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
        <translation>Seç</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Rastgele arka plan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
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
        <translation>Bir daha gösterme</translation>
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
        <translation>Kement yolunu kapatmak için imleci son daireye getirin</translation>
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
        <translation>Zantro yazılımını tercih ettiğiniz için teşekkürler!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Size özel
indirimlerimiz var!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Hemen kaydolun, özel tekliflerimizden ve indirimlerimizden
ilk siz haberdar olun.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>Aboneliğinizi istediğiniz zaman iptal edebilirsiniz.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>Kaydolarak pazarlama e-postalarımızı almayı ve Zantro’nun kişisel verilerinizi Gizlilik Politikamıza uygun olarak kullanmasını kabul etmiş olursunuz.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Gizlilik Politikasını okuyun</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> Ürün hakkında</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Tercihler...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Kısayollar</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Daha Fazla Zantro Yazılımı</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Zantro Solvari Mac’i deneyin</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> %1 Gizle</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Diğerlerini Gizle</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Çık</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Zantro Orvanta’yı Edinin</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Zantro Orvanta Hakkında Bilgi Edinin</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Farklı Kaydet…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Proje aç...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Son projeler</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Projeyi farklı kaydet...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projeyi farklı kaydet</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Seçimi Aç...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Seçimi Kaydet...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Yazdır...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Dosya Bilgileri</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tercihler...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Daha Fazla Zantro Yazılımı</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Zantro Solvari’yi deneyin</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Zantro Orvanta’yı Edinin</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Zantro Orvanta Hakkında Bilgi Edinin</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>Zantro Solvari Hakkında</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Eğitim</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Yardım Konuları</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Video dersler</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Destekle iletişime geç</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Geri bildirim bırakın</translation>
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
        <translation> Dil</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Tema</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>SSS</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro sosyal medya</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>Yeni hazır ayar</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>&quot;%1&quot; adı zaten var, başka bir ad seçin.</translation>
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
        <translation>Zantro Solvari&apos;ye hoş geldiniz!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Kısa bir tura katılın</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Turu başlat</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Hayır, teşekkürler</translation>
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
        <translation>Yatay çevrilmiş</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>180 derece döndürülmüş</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Dikey çevrilmiş</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Dikey çevrilmiş ve 90 derece döndürülmüş</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>270 derece döndürülmüş</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Dikey çevrilmiş ve 270 derece döndürülmüş</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>90 derece döndürülmüş</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Gün ışığı</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Floresan</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Tungsten (akkor ışık)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flaş</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Açık hava</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Bulutlu hava</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Gölge</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>Gün ışığı floresan (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Gün beyazı floresan (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Soğuk beyaz floresan (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>Beyaz floresan (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Standart ışık A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Standart ışık B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Standart ışık C</translation>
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
        <translation>ISO stüdyo tungsten</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Diğer ışık kaynağı</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Manzara</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portre</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Gece sahnesi</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Yakın görünüm</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Uzak görünüm</translation>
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
        <translation>Kalibre edilmemiş</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Yumuşak</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Sert</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Otomatik basamaklama</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Flaş yok</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Patladı</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Patladı, dönüş ışığı algılanmadı</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Patladı, dönüş ışığı algılandı</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Evet, patlamadı</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Evet, zorunlu</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Evet, zorunlu, dönüş ışığı algılanmadı</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Evet, zorunlu, dönüş ışığı algılandı</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>Hayır, zorunlu</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>Hayır, patlamadı, dönüş ışığı algılanmadı</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>Hayır, otomatik</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Evet, otomatik</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Evet, otomatik, dönüş ışığı algılanmadı</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Evet, otomatik, dönüş ışığı algılandı</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Flaş işlevi yok</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>Hayır, flaş işlevi yok</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Evet, kırmızı göz azaltma</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Evet, kırmızı göz azaltma, dönüş ışığı algılanmadı</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Evet, kırmızı göz azaltma, dönüş ışığı algılandı</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Evet, zorunlu, kırmızı göz azaltma</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Evet, zorunlu, kırmızı göz azaltma, dönüş ışığı algılanmadı</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Evet, zorunlu, kırmızı göz azaltma, dönüş ışığı algılandı</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>Hayır, kırmızı göz azaltma</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>Hayır, otomatik, kırmızı göz azaltma</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Evet, otomatik, kırmızı göz azaltma</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Evet, otomatik, kırmızı göz azaltma, dönüş ışığı algılanmadı</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Evet, otomatik, kırmızı göz azaltma, dönüş ışığı algılandı</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Kamera üreticisi</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Kamera modeli</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>F sayısı</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Pozlama süresi</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Flaş modu</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Odak uzaklığı</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>35mm’de odak uzaklığı</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Işık kaynağı</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Sahne çekimi</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Konu uzaklığı aralığı</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönlendirme</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Renk uzayı</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Çözünürlük birimi</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>X çözünürlüğü</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y çözünürlüğü</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Keskinlik</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Pozlama modu</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Beyaz dengesi</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>Dijital yakınlaştırma</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dosya Boyutu</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Boyutlar</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Bilinmeyen biçim</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>Nesne otomatik olarak algılanır ve arka plandan ayrılır.</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>&quot;Sonraki Adım&quot;a tıklayın</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Başka bir boyut</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Geçerli boyut</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Boyut ayarla:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Yükseklik:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Genişlik:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Oranları koru</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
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
        <translation>Cilt</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Kırışıklıklar</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Lekeler</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Parlama giderme</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Fondöten</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Allık</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Kırmızı göz</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Göz büyütme</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Göz rengi</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Göz farı</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Rimel</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Kaşlar</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Ruj</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Dişler</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Saç</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Yüz şekli</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>Yeniden şekillendir</translation>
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
        <translation>Rötuş</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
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
        <translation>Lekeler nasıl giderilir</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>Kırışıklıklar nasıl giderilir</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>Parlamalar nasıl giderilir</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>Göz rengi nasıl değiştirilir</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>Rimel nasıl eklenir</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>Yeniden şekillendirme nasıl kullanılır</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>Kırmızı göz efekti nasıl giderilir</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Fırça boyutunu göz bebeğinden biraz büyük ayarlayın.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Kırmızı göz efektini gidermek için göz bebeğine tıklayın.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Yansıtma</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Saat Yönünün Tersine Döndür</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Saat Yönünde Döndür</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Açı:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Otomatik Düzleştirme</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Düzeç aracı</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Görüntüyü düzeltmek için bir kılavuz çizin.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Yatay veya dikey bir kılavuz çizmek için Düzeç aracını kullanın.</translation>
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
        <translation>Fotoğrafı Kaydet</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Fotoğraf kaydediliyor</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Farklı kaydet...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Dosya türleri</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Boyut: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Yazar</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Yorumlar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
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
        <translation>Seçimi tersine çevir</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Seçimi temizle</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Seçimi Sıfırla</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Öne Getir</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>En Öne Getir</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Geri Gönder</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>En Arkaya Gönder</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Ayır</translation>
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
        <translation>Albüm</translation>
    </message>
    <message>
        <source>privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Mesajınızı buraya yazın</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Hashtag’lerinizi buraya yazın</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Klasöre kaydet</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; hızlandırması NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Denetim Masası’nda devre dışı bırakılmış. Zantro Cantorel için CUDA&amp;#8482; hızlandırmasını etkinleştirmek üzere NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Denetim Masası’nda tercih edilen grafik işlemcisi olarak &lt;b&gt;Yüksek performanslı NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; işlemcisi&lt;/b&gt; seçeneğini belirleyin.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Ayrıntılı talimatlar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>Ne yazık ki şu anda yüklü olan ekran kartı sürücüsü NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; hızlandırmasını desteklemiyor.&lt;br&gt;&lt;br&gt;CUDA&amp;#8482; hızlandırmasını etkinleştirmek için NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; ekran kartı sürücüsünün daha eski bir sürümünü yükleyebilirsiniz. Bunun için kurulum paketini indirin ve sürücüyü üreticinin talimatlarına göre yükleyin.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Sürücüyü indir&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Yüz algılama için tıklayın</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Yoğunluk</translation>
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
        <translation>Görüntü Facebook’a başarıyla yüklendi!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Gönderiyi aç</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Klasörü aç</translation>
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
        <translation>Metni girin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TextToolsWidget</name>
    <message>
        <source>Create a new text area.</source>
        <translation>Yeni bir metin alanı oluştur.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Metin Ekle</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Yazı tipi ara</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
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
        <translation>İtalik</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Altı çizili</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Sola Hizala</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Sağa Hizala</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Dolgu Rengi</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Metin:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Dış Çizgi Kalınlığı:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Dış Çizgi Rengi</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Dış çizgi:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arka plan:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Kenarlık Rengi</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Kenarlık:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Kenarlık Kalınlığı:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Metin konumu:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Sola hizala</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Yatay olarak ortala</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Sağa hizala</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Üste hizala</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Dikey olarak ortala</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Alta hizala</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Metin Bükme:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Balon ekle</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Balon Ekle</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Şekil:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>Şekil konumu:</translation>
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
        <translation>Görüntüdeki tüm metin bloklarını sil</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tümünü Kaldır</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Şekil</translation>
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
        <translation>Sıkıştırma</translation>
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
        <translation> inç</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> cm)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>yüzde</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inç</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>yüzde</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inç</translation>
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
        <translation>Beyaz dengesi</translation>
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
        <translation>Görüntü_%1.%2</translation>
    </message>
</context>
<context>
    <name>WorkspaceWidget</name>
    <message>
        <source>File information</source>
        <translation>Dosya bilgileri</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>Ya da programı eğitim modunda keşfedin</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Demoyu dene</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya Aç</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tümünü Sıfırla</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Önce / Sonra</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>önce/sonra</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>B’yi basılı tutun</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Görüntünüzü
buraya sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Yüklenecek dosyayı seçin</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Önce</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Bunu bir daha gösterme</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>E-posta adresi panoya kopyalandı</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>Bir hata oluştu. Program çalışmaya devam ediyor; lütfen çalışmanızı kaydedin.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Lütfen geçerli bir e-posta adresi girin</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Parlaklık gürültüsü</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Renk gürültüsü</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Yarıçap</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Keskinleştir</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Herkes</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Arkadaşlar</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Yalnızca ben</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Paylaş</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adım &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; / %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Araçlar burada. Her düğme, aracının ayarlarını aşağıdaki panelde açar; tur ayarlamalarla başlar.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>Fotoğraf az önce otomatik olarak iyileştirildi. Işığı, rengi ve ayrıntıları ince ayarlamak için paneldeki kaydırıcıları sürükleyin.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>Neyin değiştiğini görmek ister misiniz? Bu düğme düzenlenen fotoğrafı orijinaliyle karşılaştırır.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Orijinal ve sonuç yan yana. Tek görünüme dönmek için düğmeye yeniden basın.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Son adımlarınızı burada geri alın veya yineleyin ya da tüm değişiklikleri sıfırlayıp orijinalden yeniden başlayın.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Ayrıntılara bakmak için yakınlaştırın veya fotoğrafın tamamını pencereye sığdırın.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Aynı klasördeki önceki veya sonraki fotoğrafa geçin.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>Sonuçtan memnun musunuz? Fotoğrafı buradan kaydedin veya paylaşın.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Bir kaydırıcıyı sola veya sağa sürükleyin ve fotoğrafın değişmesini izleyin.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>İndirmeyi başlatmak için tıklayın</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Lütfen bekleyin, %1 indiriliyor</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>%1 indirilirken bir sorun oluştu, 
 lütfen internet bağlantınızı kontrol edin veya teknik destek ekibimizle iletişime geçin.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 yüklü değil ve bir indirme adresi yapılandırılmamış.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>Kaynak indirilirken bir sorun oluştu,
lütfen internet bağlantınızı kontrol edin veya teknik destek ekibimizle iletişime geçin.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>Gelişmemize yardım edin!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>%1 uygulamasının, programı nasıl kullandığınıza dair anonim veriler göndermesine izin verin. Bu veriler kişisel olarak tanımlayıcı hiçbir bilgi içermez ve yalnızca yazılımımızı geliştirmek için kullanılır.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>%1 uygulamasını kullandığınız için teşekkürler. Programla ilgili izlenimlerinizi ve yorumlarınızı bizimle paylaşın.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Daha fazla bilgi...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>E-posta adresinizi göndererek bizden e-posta yoluyla bilgi almayı ve kişisel verilerinizin Zantro Gizlilik Politikası’na uygun olarak işlenmesini kabul etmiş olursunuz.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>Programla ilgili bir sorunu bildirmek için %1 adresinden teknik destekle iletişime geçin</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>E-posta boş olamaz.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>E-posta adresi geçersiz</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>Yorum boş olamaz.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>E-posta adresi panoya kopyalandı</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>İleti gönderilemedi. İnternet bağlantısını kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Önceki görüntü</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Sonraki görüntü</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Yardım Konuları</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Kısayol grubunu varsayılana sıfırla</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>Seçilen kısayol zaten kullanılıyor. Lütfen başka bir tane seçin.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Dosya işlemleri</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Fırça boyutu</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Görüntü işlemleri</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Önceki görüntü</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Sonraki görüntü</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Fırçayı büyüt</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Fırçayı küçült</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Yan yana karşılaştır</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Orijinali göster</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Yapıştırmayı uygula</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Yapıştırmayı iptal et</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Silmeyi başlat</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Seçimi sıfırla</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Kaydır (basılı tut)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Geçerli araç için bilgi ipucu</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>İpucunu göster</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Bir daha gösterme</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>Bu özellik için %1 modeli gerekiyor, ancak yüklü değil. Yüklemek için paketini programın klasörüne kopyalayın.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>Bu özellik için %1 modelleri gerekiyor, ancak yüklü değiller. Yüklemek için paketlerini programın klasörüne kopyalayın.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>otomatik ayarlama</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>görüntü kalitesi</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>HDR aydınlatma</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>pus algılama</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>ufuk algılama</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>fotoğraf onarımı</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>renklendirme</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>düzleştirme</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>otomatik seçim</translation>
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
        <translation>Düzenlemek için çift tıklayın</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>İstediğiniz tuşa basın</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>Belirtilen kısayol kaydedilemedi. Lütfen başka bir tane seçin.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Dosya Aç</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>dosya adı</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>Güncellemeler denetlenemiyor: güncelleme sunucusu yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Güncellemeler şu anda denetlenemiyor. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>%1 uygulamasını arkadaşlarınıza önerme olasılığınızı değerlendirir misiniz?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>Önermem</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Öneririm</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Lütfen değerlendirmenizle ilgili bir yorum yazın. Programda neyi beğendiniz? Ya da neyin eksik olduğunu düşünüyorsunuz?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>Hedef dosyayı seçin</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Klasör mevcut değil.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>Bu klasöre kaydetme izniniz yok.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>Damlalık</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Diller</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Paylaşım</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Geçici klasör yolu</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Güncellemeleri otomatik olarak denetle</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Güncellemeleri arka planda indir</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Programın çalışması hakkında Zantro’ya anonim veri gönder</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Teknik destek için ayrıntılı günlükleri kaydet</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Son oturumu kaydet</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Daha fazla bilgi...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Hedef klasörü seçin</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Geçersiz geçici klasör yolu</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>İşleniyor...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Siliniyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>Fotoğraf işleniyor, lütfen bekleyin…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Klasör aç</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Dosyaları aç</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya Aç</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Mevcut dosyanın üzerine yazılsın mı?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Mevcut dosyanın üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>Meta veriler, çeşitli bilgileri saklayan
 özel verilerdir: kamera ayrıntılarından
 GPS bilgilerine, fotoğrafın çekildiği
 tarih ve saate kadar.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Klasörde aç</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>GPS verilerini kaldır</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Tüm &lt;a href=&quot;#&quot;&gt;meta verileri&lt;/a&gt; kaldır&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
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
        <translation>Yok</translation>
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
        <translation>Kimlik doğrulama hatası. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>Albüm listesi alınamıyor</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Albüm listesini almak için yeterli izin yok</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Albüm oluşturmak için yeterli izin yok</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>Albüm oluşturulamıyor</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>Geçici dosya oluşturulamıyor</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>Paylaşılacak dosya kaydedilemiyor</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Yüklemek için yeterli izin yok</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Yükleme hatası</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>%1 klasörüne kaydet</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Herkes</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Arkadaşlar</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Yalnızca ben</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Akışta paylaş</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>yeniden oturum aç</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>Çakışan kısayollar var. Sıfırlamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Kısayol düzenleyici</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>Kimlik doğrulama hatası. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>Giriş yapmadınız</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Çıkış yap</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;Giriş yapılan hesap:&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Çıkış yapılsın mı?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>Çıkış yapmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>Dosya klasöre kaydedilemiyor</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>Daire</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>Balık gözü</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Kement</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Çokgen kement</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Diğer seçenekler</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Rötuş</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Nesne Kaldır</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Arka Planı Kaldır</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Çerçeveler</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Gürültü Azalt</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Otomatik Onarım</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Kopyala ve Yapıştır</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Efektler</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Yeniden Boyutlandır</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>Kolaj</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>Değişiklikleri geri al</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Değişiklikleri 
geri al</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Değişiklikleri yinele</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Değişiklikleri 
yinele</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Otomatik Ayarla</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>HDR Aydınlatma</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Seçim araçları</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Seçim araçları&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Görüntünün yalnızca bir bölümünü düzenlemek için bir alan seçin.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Sıfırlamak için kaydırıcının adına çift tıklayın.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Görüntüyü yapıştırmak seçimin kaybolmasına neden olur.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Sekmeden ayrılmak seçimin kaybolmasına neden olur.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Fırça boyutu</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Fırça yumuşatma</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Fırça opaklığı</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Fırça ile seçim</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Kement yumuşatma</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Kement opaklığı</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Kement</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Çokgen yumuşatma</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Çokgen opaklığı</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Çokgen kement</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Değnek boyutu</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Değnek yumuşatma</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Değnek opaklığı</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Değnek hassasiyeti</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Sihirli değnek ile seçim</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Dikdörtgen köşe yuvarlama</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Dikdörtgen yumuşatma</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Dikdörtgen opaklığı</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Dikdörtgen seçim</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Silgi boyutu</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Silgi yumuşatma</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Silgi opaklığı</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Seçim silgisi</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Beyaz dengesi&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Renk seçici simgesine tıklayın. Fotoğrafınızda beyaz veya beyaza en yakın bir nokta bulup üzerine tıklayın. Beyaz dengesi otomatik olarak ayarlanır.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;Fotoğraf nasıl onarılır:&lt;/P&gt;											&lt;P&gt;%1 Görüntü gri tonlamalı olur.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>Görüntü çok büyük. %1 × %2 boyutuna küçültülsün mü?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>İndirme sırasında bir sorun oluştu, 
 lütfen internet bağlantınızı kontrol edin veya teknik destek ekibimizle iletişime geçin.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Eski fotoğraflar en iyi net bir taramadan onarılır. Onarılan fotoğraf gridir: doğal renkler için “Fotoğrafı renklendir”i işaretleyin.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Seçenekleri onarımdan sonra değiştirin: fotoğraf hemen güncellenir, Geri al her adımı geri alır.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Henüz indirilmedi</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Bu görüntüyü yeni arka plan olarak kullan</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Uygula ve kaydet</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>Fotoğrafı kaydetmek yeni arka planı uygular.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Silgi Boyutu:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Fırça Boyutu:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Arka plan kaldırma kılavuzunu göster</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Nesneyi seçin</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Kenarları ayarlayın</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Arka planı kaldırın</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Sekmeyi değiştirmek geçerli seçimi sıfırlayacak.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>Otomatik bölütleme hiçbir nesne bulamadı.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Görüntüyü yapıştırmak tüm değişiklikleri silecek.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Sekmeden ayrılmak tüm değişiklikleri silecek.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Görüntüyü yapıştırmak seçimin kaybolmasına neden olur.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Sekmeden ayrılmak seçimin kaybolmasına neden olur.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Yeni arka plan olarak özel bir renk kullan: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Ayrıntılı talimatlar</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Önceki adıma dön</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>Otomatik seçim hakkında</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>Seçilen görüntüyü yeni arka plan olarak kullan</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>Kesiti taşı ve boyutlandır</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Manyetik kement</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Adım 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Nesneyi seçin</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Adım 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Kenarları ayarla</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Adım 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Arka planı değiştirin</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Fırça. Korumak istediğiniz ön plan nesnesini&lt;br/&gt;%1 ile, arka plan alanlarını&lt;br/&gt;%2 ile işaretleyin.&lt;/P&gt;											&lt;P&gt;B. Kement. Nesnenin çevresini %3 ile,&lt;br/&gt;arka plan alanlarının çevresini %4 ile çizin.&lt;/P&gt;											&lt;P&gt;C. &quot;Sonraki Adım&quot;a tıklayın.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Seçili alanı düzeltmek için Maske Fırçasını&lt;br/&gt;kullanın. %1 maskeye ekler, %2&lt;br/&gt;maskeden çıkarır.&lt;/PSmall&gt;											&lt;P&gt;B. Gerekirse seçimi %3 İyileştirme&lt;br/&gt;fırçasıyla iyileştirin.&lt;/P&gt;											&lt;P&gt;C. &quot;Sonraki Adım&quot;a tıklayın.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Arka plan rengini seçin veya &quot;Görüntü&lt;br/&gt;Ekle&quot;ye tıklayın.&lt;/P&gt;											&lt;P&gt;B. Gerekirse &quot;Kenarları bulanıklaştır&quot; ve &quot;Kenarları&lt;br/&gt;kaydır&quot; kaydırıcılarıyla kenarları yumuşatıp kaydırın.&lt;/P&gt;											&lt;P&gt;C. &quot;Uygula&quot;ya tıklayın.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sade</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Çift</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Düz</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Posta pulu</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Anlık fotoğraf</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Kesik köşeler</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Çift çerçeve</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Çapraz çerçeve</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>Seçilen çerçeveyi uygulamak ister misiniz?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>Görüntü bu çerçeve için çok büyük.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Yuvarlama</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Dış genişlik</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>İç genişlik</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Dış renk</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>İç renk</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Alt yükseklik</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Köşe boyutu</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>Resmi kolajdan kaldırmak ister misiniz?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Fotoğraf Ekle</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>Seçilen kolajı uygulamak ister misiniz?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>Görüntü yapıştırılamıyor</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>Görüntü yapıştırmak için çok büyük.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>Önceden yapıştırılan görüntü uygulanamadığı için yeni görüntü eklenmedi.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Dosya açılamıyor</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>Seçilen dosya açılamıyor</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;Geçerli görüntüyü yapıştırmak ister misiniz?&lt;/b&gt;&lt;br&gt;Ayrılırsanız görüntü yapıştırılacak.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>Sosyal ağlar</translation>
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
        <translation>Otomatik Gürültü Azaltma</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Fotoğraftaki gürültüyü otomatik olarak azaltır.</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Gürültü azaltılıyor, lütfen bekleyin…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Hazır ayarı silme</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>Bu hazır ayarı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Aydınlık Oda</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Loş Lamba Işığı</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Alacakaranlık</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Konser</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Gece Sahnesi</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Ana hazır ayarlar</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Kullanıcı hazır ayarları</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>Henüz kaydedilmiş hazır ayar yok</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Yoğunluk: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>Şekil maskesi</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>Soluk</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>Kum</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Kırağı</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Lamba ışığı</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Leylak</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Nane</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristal</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Alacakaranlık</translation>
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
        <translation>Dramatik</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>Nostaljik</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gri tonlama</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepya</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>S&amp;B</translation>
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
        <translation>Yıldızlar</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Gece ışıkları</translation>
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
        <translation>Güneş ışığı</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Kalpler</translation>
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
        <translation>Eskitilmiş</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>Vintage grunge</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>Vinyet 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>Vinyet 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>Vinyet 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>Vinyet 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>Vinyet 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>Vinyet 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>Vinyet 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>Vinyet 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>Vinyet 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>Vinyet 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Yağlı boya</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Balık gözü</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>Zayıf ayrıntılar</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Güçlü ayrıntılar</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Eskiz</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Asit</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Gri asit</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pikselleştir</translation>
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
        <translation>Işık sızıntısı 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Işık sızıntısı 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Işık sızıntısı 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Işık sızıntısı 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Işık sızıntısı 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Işık sızıntısı 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Işık sızıntısı 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Renk fantezisi 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Renk fantezisi 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Renk fantezisi 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Renk fantezisi 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Renk fantezisi 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Renk fantezisi 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Renk fantezisi 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Renk fantezisi 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Renk fantezisi 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Renk fantezisi 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>Yaratıcı 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>Yaratıcı 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>Yaratıcı 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>Yaratıcı 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>Yaratıcı 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>Yaratıcı 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>“%1” efekti</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Görüntüyü yapıştırmak tüm değişikliklerinizi silecek.&lt;br&gt;Değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Sekmeden ayrılmak tüm değişikliklerinizi silecek.&lt;br&gt;Değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>Efekt grupları</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>Tüm efektler</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Favori efektler</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Popüler efektler</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Renkli Camlar</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Dokular</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vinyet</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Sanat</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>LightLeaks</source>
        <translation>Işık Sızıntıları</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Renk Fantezisi</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Yaratıcı</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Fırça boyutu:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Silgi boyutu:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Damga boyutu:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Görüntüyü yapıştırmak seçimin kaybolmasına neden olur</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Sekmeden ayrılmak seçimin kaybolmasına neden olur</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>Nesneler nasıl silinir:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Ayrıntılı talimatlar</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>Nesneler nasıl silinir</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Yoğunluk: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Yeni hazır ayar oluştur</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Hazır ayarı yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>Geçerli görüntü boyutu: %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Parlamayı otomatik gider</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Otomatik gider</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manuel mod</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Lütfen tanıma kitaplığı indirilirken bekleyin</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>Fırça</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Lütfen yüzler algılanırken bekleyin.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>Bu fotoğrafta yüz algılanmadı. Lütfen başka bir resim deneyin.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>Yüz başarıyla bulundu.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Lütfen rötuşlamak istediğiniz yüzü seçin.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>İndirilebilir kaynak dosyası bozuk. İnternet bağlantınızı kontrol edin, programı yeniden başlatın ve tekrar deneyin</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>Yüz tanıma başarısız oldu. Lütfen manuel modu kullanın</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Parmak fırçası</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Büyütme fırçası</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Küçültme fırçası</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Yeniden şekillendirme araçları:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Cilt</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Gözler</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Dudaklar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Görüntüyü yapıştırmak tüm rötuş değişikliklerinizi silecek.&lt;br&gt;Değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;Değişiklikleri kaydetmek ister misiniz?&lt;/b&gt;&lt;br&gt;Ayrılırsanız kaydedilmemiş tüm değişiklikler kaybolacak.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Silgi Boyutu:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Fırça Boyutu:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Silgi Yumuşaklığı:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Fırça Yumuşaklığı:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Yoğunluk:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Renk yoğunluğu:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Göz büyütme</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Yüz Şekli</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Rötuş listesine dön</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>Bu rötuş nasıl kullanılır</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Özel renk</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Renk %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>Otomatik düzleştirme</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>Ufuk kusursuz!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>Ufuk bulunamadı!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Hizalama:</translation>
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
        <translation>Seç</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::FontFamilyCombobox</name>
    <message>
        <source>LastUse</source>
        <translation>Son kullanılanlar</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popüler</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Düzenlemek için çift tıklayın</translation>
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
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>Metni döndür</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>Harfler</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>Metni harflerle birlikte döndür</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Eğ</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>Metni eğ</translation>
    </message>
    <message>
        <source>p</source>
        <translation>Perspektif</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>Metne perspektif uygula</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Harf açısı</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Yatay eğme</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Dikey eğme</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>Yatay perspektif</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>Dikey perspektif</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>Yay</translation>
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation>Balıkgözü</translation>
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
        <translation>Hızlı iyileştirme</translation>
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
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>%1 biçimi saydamlığı desteklemediğinden görüntünüz beyaz arka planla kaydedilecek. Görüntünün saydam alanlarını korumak için şu biçimlerden birinde kaydedin: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>Bellek sınırı nedeniyle görüntü işlenmek üzere yeniden boyutlandırıldı</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>Dosya hasarlı; görüntünün bir kısmı okunamadı.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Proje aç</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Zantro fotoğraf projesi (%1)</translation>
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
        <translation>Slayt gösterisini başlat</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Sığdır</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ekrana sığdır</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Gerçek boyut</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Görüntüyü taşı</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Yakınlaştırılmış görüntüyü hareket ettirmek için &lt;b&gt;Space&lt;/b&gt;+%1 tuşlarını basılı tutarak tıklayıp sürükleyin, %2 tuşuna iki kez basın ya da &lt;b&gt;el&lt;/b&gt; aracını %3 kullanın.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;Değişiklikleri kaydetmek ister misiniz?&lt;/b&gt;&lt;br&gt;Kaydedilmemiş tüm değişiklikler kaybolacak.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Dosyalar taşınıyor...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>Geçici klasör taşınamıyor</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>Geçici klasör taşınamıyor, dosyalar yerinde kaldı</translation>
    </message>
</context>
</TS>
