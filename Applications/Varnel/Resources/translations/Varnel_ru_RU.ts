<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Детали</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Цветовой тон</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Сбросить все ползунки коррекции.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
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
        <translation>Создать новый альбом</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Доступ:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Название альбома:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Введите название альбома</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Описание альбома:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Введите текст сообщения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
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
        <translation>Пожалуйста, оцените наше приложение в AppStore</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;Приложение будет перезапущено.&lt;/b&gt;&lt;br&gt;Продолжить?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>Глубокое</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>Улучшить фото автоматически</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Автоулучшение</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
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
        <translation>Восстановление фото</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Раскрасить фото</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Улучшить фото</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>Впервые здесь?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Попробуйте наше демо-фото!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Последний файл:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Изменить изображение</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Волшебное улучшение</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Удалить фото</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Шаблоны коллажей</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Отступ:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Скругление углов:</translation>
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
        <translation>Образцы</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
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
        <translation>Текущий цвет</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Выбрать цвет</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>Вы прошли обучение и готовы приступить к работе</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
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
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Многоугольное лассо</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Лассо</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Настройки изображения</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Непрозрачность:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Радиус скругления:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Толщина:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Цвет контура</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Цвет тени:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Угол тени:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Радиус размытия:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Цвет тени</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Кадрирование</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Поменять пропорции местами</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Описание функции</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Описание анимации</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Пропустить обучение</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Понятно!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Автошумоподавление</translation>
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
        <translation>Загрузить плагин восстановления</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Загрузка плагина восстановления</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Используйте инструмент «Уровень», чтобы легко выровнять изображение. Нажмите и проведите по изображению линию, которая должна быть горизонтальной или вертикальной. Изображение будет автоматически повёрнуто и обрезано по этой линии.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;Задайте точку-источник для клонирования!&lt;/b&gt;&lt;br&gt;Удерживая клавишу %1, щёлкните левой кнопкой мыши по области, которую нужно клонировать. Затем отпустите клавишу %1 и закрасьте область, которую нужно удалить.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>Удерживая клавишу %1, щёлкните левой кнопкой мыши по области, которую нужно клонировать. Затем отпустите клавишу %1 и закрасьте область, которую нужно удалить.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>Инструмент «Волшебная палочка» позволяет выделять области похожих цветов одним щелчком. Параметр «Допуск» задаёт диапазон цветов, выделяемых одним щелчком.</translation>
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
        <translation>Переименовать пресет</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Удалить пресет</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Добавить новый пресет</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Добавить эффект в избранное</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Применить эффект</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Отменить эффект</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Случайный эффект</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайный</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Кисть переднего плана&lt;/b&gt;&lt;br&gt;
Отметьте кистью переднего плана объекты или области переднего плана. На основе вашего выделения алгоритм определит границу между передним планом и фоном.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Кисть (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Кисть фона&lt;/b&gt;&lt;br&gt;
Отметьте кистью фона области фона, которые нужно удалить. Всё, что находится за жёлтой границей, будет удалено.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>Кисть (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>Сглаживание контуров:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Ластик выделения&lt;/b&gt;&lt;br&gt;
Стирает части выделения переднего плана или фона.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Лассо</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Исключение</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Лассо плюс&lt;/b&gt;&lt;br&gt;
Используйте лассо.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Лассо (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Лассо минус&lt;/b&gt;&lt;br&gt;
Используйте лассо -</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Лассо (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Снять выделение со всех областей</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Сбросить выделение</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Настройка краёв</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Кисть маски</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Маска переднего плана&lt;/b&gt;&lt;br&gt;
Отметьте кистью переднего плана объекты или области переднего плана. На основе вашего выделения алгоритм определит границу между передним планом и фоном.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Маска (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Маска фона&lt;/b&gt;&lt;br&gt;
Отметьте кистью фона области фона, которые нужно удалить. Всё, что находится за жёлтой границей, будет удалено.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Маска (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Размер кисти:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Сглаживание кисти:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Уточнить край</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Уточнить край (волшебство)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Удалить фон</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Использовать прозрачный фон</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Использовать этот цвет как новый фон: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Использовать свой цвет как новый фон: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Использовать свой цвет как новый фон: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Откройте файл изображения, чтобы использовать его как новый фон.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Размытие краёв:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Сдвиг краёв:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>Адаптация к фону:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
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
        <translation>Как использовать кисть:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>Как использовать лассо:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>Как уточнять края:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>Как удалять фон:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Инструменты выделения</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Палочка</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Штамп</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клон</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Разница цветов:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Размытие:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Стереть выделение</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Снять выделение со всех областей</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Сбросить выделение</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Расстояние до источника</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Начать удаление выделенных объектов.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Начать удаление</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Штамп: %1+щелчок задаёт источник копирования</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>Сведения о файле</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>lightButton</source>
        <translation>lightButton</translation>
    </message>
    <message>
        <source>%1 File Info</source>
        <translation>Сведения о файле %1</translation>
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
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Показать ленту</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Показать или скрыть ленту</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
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
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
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
        <translation>Как удалить и заменить фон на фото</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Случайный фон</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Больше не показывать</translation>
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
        <translation>Чтобы замкнуть контур лассо, подведите курсор к конечной точке</translation>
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
        <translation>Спасибо, что выбрали программы Zantro!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>У нас есть специальные
скидки для вас!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Зарегистрируйтесь и первыми узнавайте
о наших специальных предложениях и распродажах.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>Вы можете отказаться от подписки в любое время.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>Регистрируясь, вы соглашаетесь получать наши маркетинговые письма и разрешаете Zantro использовать ваши персональные данные в соответствии с нашей Политикой конфиденциальности.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Прочитать Политику конфиденциальности</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> О программе</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Проверить обновления…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Настройки...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Горячие клавиши</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Другие программы Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Попробуйте Zantro Solvari для Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> Скрыть %1</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Скрыть остальные</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Выйти</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Получить Zantro Orvanta</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Подробнее о Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Открыть проект...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Недавние проекты</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Сохранить проект как...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Сохранить проект как</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Открыть выделение...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Сохранить выделение...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Информация о файле</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Другие программы Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Попробовать Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Получить Zantro Orvanta</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Подробнее о Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>О программе Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Видеоуроки</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>Vkontakte</source>
        <translation>ВКонтакте</translation>
    </message>
    <message>
        <source>VKONTAKTE_URL_menu</source>
        <translation>VKONTAKTE_URL_menu</translation>
    </message>
    <message>
        <source>Odnoklassniki</source>
        <translation>Одноклассники</translation>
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
        <translation> Язык</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Тема</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro в соцсетях</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>Новый пресет</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>Название «%1» уже существует, выберите другое.</translation>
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
        <translation>Добро пожаловать в Zantro Solvari!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Пройдите короткое обучение</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Начать обучение</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Нет, спасибо</translation>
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
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>Отражено по горизонтали</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>Повёрнуто на 180 градусов</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Отражено по вертикали</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Отражено по вертикали и повёрнуто на 90 градусов</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>Повёрнуто на 270 градусов</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Отражено по вертикали и повёрнуто на 270 градусов</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>Повёрнуто на 90 градусов</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Дневной свет</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Лампа дневного света</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Лампа накаливания</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Ясная погода</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Облачная погода</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>Люминесцентная лампа дневного света (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Люминесцентная лампа белого дневного света (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Люминесцентная лампа холодного белого света (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>Люминесцентная лампа белого света (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Стандартный источник A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Стандартный источник B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Стандартный источник C</translation>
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
        <translation>Студийная лампа накаливания ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Другой источник света</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Ночная съёмка</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макро</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Крупный план</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Дальний план</translation>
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
        <translation>Не откалибровано</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Мягкий</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Жёсткий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Автобрекетинг</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Без вспышки</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Сработала</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Сработала, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Сработала, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Да, не сработала</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Да, принудительно</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Да, принудительно, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Да, принудительно, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>Нет, принудительно</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>Нет, не сработала, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>Нет, авто</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Да, авто</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Да, авто, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Да, авто, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Нет функции вспышки</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>Нет, нет функции вспышки</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Да, подавление красных глаз</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Да, подавление красных глаз, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Да, подавление красных глаз, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Да, принудительно, подавление красных глаз</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Да, принудительно, подавление красных глаз, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Да, принудительно, подавление красных глаз, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>Нет, подавление красных глаз</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>Нет, авто, подавление красных глаз</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Да, авто, подавление красных глаз</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Да, авто, подавление красных глаз, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Да, авто, подавление красных глаз, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Производитель камеры</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Модель камеры</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>Диафрагменное число</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Режим вспышки</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>Фокусное расстояние (экв. 35 мм)</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Источник света</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Тип сцены</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Диапазон расстояния до объекта</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Единица разрешения</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>Разрешение по X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Разрешение по Y</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Неизвестный формат</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>Описание автосегментации</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>Нажмите &quot;Следующий шаг</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Другой размер</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Текущий размер</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Задать размер:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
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
        <translation>Сглаживание кожи</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Морщины</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Дефекты кожи</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Блики</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Тональная основа</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Румяна</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Красные глаза</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Увеличение глаз</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Цвет глаз</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Тени для век</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Тушь</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Брови</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Помада</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Отбеливание зубов</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Цвет волос</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Форма лица</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>Пластика</translation>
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
        <translation>Ретушь</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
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
        <translation>Как удалить прыщи</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>Как удалить морщины</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>Как удалить блики</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>Как изменить цвет глаз</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>Как нанести тушь</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>Как использовать пластику</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>Как убрать эффект красных глаз</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Установите размер кисти чуть больше зрачка.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Щёлкните по зрачку, чтобы убрать эффект красных глаз.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Автовыравнивание</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Проведите линию, чтобы выровнять изображение.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Используйте инструмент «Уровень», чтобы провести горизонтальную или вертикальную линию.</translation>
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
        <translation>Сохранить фото</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Сохранение фото</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Размер: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
        <translation>Инвертировать выделение</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Сбросить выделение</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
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
        <translation>Альбом</translation>
    </message>
    <message>
        <source>privacy</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Напишите здесь своё сообщение</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Напишите здесь хештеги</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Сохранить в папку</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>Ускорение NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; отключено в панели управления NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;. Чтобы включить ускорение CUDA&amp;#8482; для Zantro Cantorel, выберите &lt;b&gt;Высокопроизводительный процессор NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;&lt;/b&gt; в качестве предпочтительного графического процессора в панели управления NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Подробная инструкция&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>К сожалению, установленный драйвер видеокарты не поддерживает ускорение NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482;.&lt;br&gt;&lt;br&gt;Чтобы включить ускорение CUDA&amp;#8482;, можно установить более раннюю версию драйвера видеокарты NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;. Для этого скачайте установочный пакет и установите драйвер, следуя инструкциям производителя.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Скачать драйвер&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Нажмите для распознавания лиц</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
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
        <translation>Изображение успешно загружено в Facebook!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Открыть публикацию</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Открыть папку</translation>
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
        <translation>Введите текст</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TextToolsWidget</name>
    <message>
        <source>Create a new text area.</source>
        <translation>Создать новую текстовую область.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Поиск шрифтов</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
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
        <translation>Курсив</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Выровнять по левому краю</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Выровнять по центру</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Выровнять по правому краю</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Толщина контура:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Цвет контура</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Контур:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Рамка:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Толщина рамки:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Положение текста:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Выровнять по левому краю</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Выровнять по центру по горизонтали</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Выровнять по правому краю</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Выровнять по верхнему краю</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Выровнять по центру по вертикали</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Выровнять по нижнему краю</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Деформация текста:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Добавить выноску</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Добавить выноску</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Фигура:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>Положение фигуры:</translation>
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
        <translation>Удалить все текстовые блоки с изображения</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Фигура</translation>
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
        <translation>Сжатие</translation>
    </message>
</context>
<context>
    <name>UOM</name>
    <message>
        <source> px</source>
        <translation> пикс.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> см</translation>
    </message>
    <message>
        <source> inches</source>
        <translation> дюйм.</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> см)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пиксели</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>проценты</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>дюймы</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>пиксели</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>проценты</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>дюймы</translation>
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
        <translation>Баланс белого</translation>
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
        <translation>Информация о файле</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>Или изучите программу в режиме обучения</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Попробовать демо</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>До / После</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>до/после</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>удерживайте b</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Перетащите
изображение сюда</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Выберите файл для загрузки</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Адрес эл. почты скопирован в буфер обмена</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>Произошла ошибка. Программа продолжает работу; сохраните свою работу.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Введите правильный адрес эл. почты</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Шум яркости</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Цветовой шум</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Сигма</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Резкость</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Доступно всем</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Доступно друзьям</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Доступно только мне</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Поделиться</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Шаг &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; из %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Это инструменты. Каждая кнопка открывает настройки своего инструмента на панели ниже; обучение начинается с коррекции.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>Фото только что улучшено автоматически. Перетаскивайте ползунки на панели, чтобы точнее настроить свет, цвет и детали.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>Хотите увидеть, что изменилось? Эта кнопка сравнивает обработанное фото с оригиналом.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Здесь оригинал и результат показаны рядом. Нажмите кнопку ещё раз, чтобы вернуться к обычному виду.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Здесь можно отменить или повторить последние действия либо сбросить все изменения и начать заново с оригинала.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Увеличьте масштаб, чтобы рассмотреть детали, или впишите всё фото в окно.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Перейдите к предыдущему или следующему фото в той же папке.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>Довольны результатом? Сохраните фото здесь или поделитесь им.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Перетащите ползунок влево или вправо и посмотрите, как меняется фото.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>Нажмите, чтобы начать загрузку</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Подождите, идёт загрузка %1</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>Не удалось загрузить %1, 
 проверьте подключение к интернету или обратитесь в техническую поддержку.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 не установлен, и адрес для загрузки не задан.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>Не удалось загрузить ресурс,
проверьте подключение к интернету или обратитесь в техническую поддержку.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>Помогите нам стать лучше!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>Разрешите %1 отправлять нам анонимные данные об использовании программы. Эти данные не содержат личной информации и используются только для улучшения наших программ.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>Спасибо, что пользуетесь %1. Поделитесь с нами впечатлениями и замечаниями о работе с программой.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Подробнее...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>Указывая адрес эл. почты, вы соглашаетесь получать от нас информацию по эл. почте и на обработку персональных данных в соответствии с Политикой конфиденциальности Zantro.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>Чтобы сообщить о проблеме с программой, обратитесь в техническую поддержку: %1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>Поле эл. почты не должно быть пустым.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>Неверный адрес эл. почты</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>Комментарий не должен быть пустым.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Адрес эл. почты скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>Не удалось отправить сообщение. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Предыдущее изображение</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Следующее изображение</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Восстановить для группы горячие клавиши по умолчанию</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>Выбранное сочетание клавиш уже используется. Выберите другое.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Действия с файлами</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Действия с изображением</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Предыдущее изображение</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Следующее изображение</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Увеличить кисть</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Уменьшить кисть</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Сравнить рядом</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Показать оригинал</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Применить вставку</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Отменить вставку</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Убрать выделение</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Начать удаление</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Сбросить выделение</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Перемещение (удерживать)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Подсказка для текущего инструмента</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>Показать подсказку</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>Для этой функции нужна модель (%1), которая не установлена. Чтобы установить её, скопируйте её пакет в папку программы.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>Для этой функции нужны модели (%1), которые не установлены. Чтобы установить их, скопируйте их пакеты в папку программы.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>автоматическая коррекция</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>качество изображения</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>HDR-освещение</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>обнаружение дымки</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>обнаружение горизонта</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>восстановление фото</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>раскрашивание</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>выравнивание</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>автоматическое выделение</translation>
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
        <translation>Дважды щёлкните для изменения</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>Нажмите нужную клавишу</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>Не удалось назначить сочетание клавиш. Выберите другое.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>Невозможно проверить обновления: сервер обновлений не настроен.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Сейчас невозможно проверить обновления. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>Насколько вероятно, что вы порекомендуете %1 друзьям?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>Не порекомендую</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Порекомендую</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Пожалуйста, прокомментируйте свою оценку. Что вам нравится в программе? Чего не хватает?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>Выберите файл назначения</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>У вас нет прав на сохранение в эту папку.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>Пипетка</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Публикация</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Путь к временной папке</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Автоматически проверять обновления</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Загружать обновления в фоновом режиме</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Отправлять в Zantro анонимные данные о работе программы</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Сохранять расширенные журналы для технической поддержки</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Сохранять последний сеанс</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Подробнее...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Выберите папку назначения</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Неверный путь к временной папке</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Идёт удаление, подождите…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>Обработка фотографии, подождите…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Перезаписать существующий файл?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Перезаписать существующий файл?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>Метаданные — это специальные данные,
 в которых хранится различная информация: от 
 сведений о камере до GPS-данных, даты
 и времени съёмки и т. д.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Удалить данные GPS</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Удалить все &lt;a href=&quot;#&quot;&gt;метаданные&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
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
        <translation>Нет</translation>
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
        <translation>Ошибка авторизации. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>Не удалось получить список альбомов</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Недостаточно прав для получения списка альбомов</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Недостаточно прав для создания альбома</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>Не удалось создать альбом</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>Не удалось создать временный файл</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>Не удалось сохранить файл для публикации</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Недостаточно прав для загрузки</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>Сохранить в папку %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Доступно всем</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Доступно друзьям</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Доступно только мне</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Опубликовать в ленте</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>войти снова</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>Есть конфликтующие сочетания клавиш. Сбросить их?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Редактор горячих клавиш</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>Ошибка авторизации. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>Вы не авторизованы</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;Вы вошли как&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Выход: вы уверены?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>Не удалось сохранить файл в папку</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>Рыбий глаз</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Лассо</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Многоугольное лассо</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Другие варианты</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Ретушь</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Удаление объектов</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Кадрирование</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Удаление фона</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Рамки</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Автовосстановление</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Копировать и вставить</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>Коллаж</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Отменить
изменения</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Повторить изменения</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Повторить
изменения</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Автоматическая коррекция</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>HDR-освещение</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Инструменты выделения</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Инструменты выделения&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Описание инструментов выделения.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Дважды щёлкните название ползунка, чтобы сбросить его.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Вставка изображения приведёт к потере выделения.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Переход на другую вкладку приведёт к потере выделения.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Сглаживание кисти</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Непрозрачность кисти</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Выделение кистью</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Сглаживание лассо</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Непрозрачность лассо</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Лассо</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Сглаживание многоугольника</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Непрозрачность многоугольника</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Многоугольное лассо</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Размер палочки</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Сглаживание палочки</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Непрозрачность палочки</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Чувствительность палочки</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Выделение волшебной палочкой</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Скругление углов прямоугольника</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Сглаживание прямоугольника</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Непрозрачность прямоугольника</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Прямоугольное выделение</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Размер ластика</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Сглаживание ластика</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Непрозрачность ластика</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Ластик выделения</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Баланс белого&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Нажмите значок пипетки. Найдите на фото белый или близкий к белому участок и щёлкните по нему. Баланс белого будет настроен автоматически.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;Как восстановить фото:&lt;/P&gt;											&lt;P&gt;%1 Изображение станет чёрно-белым.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>Изображение слишком большое. Уменьшить до %1 × %2?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>Не удалось выполнить загрузку, 
 проверьте подключение к интернету или обратитесь в техническую поддержку.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Старые фотографии лучше всего восстанавливаются с чёткого скана. Восстановленное фото серое: отметьте «Раскрасить фото», чтобы вернуть цвета.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Параметры можно менять после восстановления: фото обновится сразу, а «Отменить» вернёт каждый шаг.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Ещё не загружено</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Использовать это изображение как новый фон</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Применить и сохранить</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>При сохранении фотографии будет применён новый фон.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Размер ластика:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Размер кисти:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Показать руководство по удалению фона</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Выделите объект</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Настройте края</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Удалите фон</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Переключение вкладки сбросит текущее выделение.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>Автосегментация не нашла объектов.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Вставка изображения отменит все изменения.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Переход на другую вкладку отменит все изменения.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Вставка изображения приведёт к потере выделения.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Переход на другую вкладку приведёт к потере выделения.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Использовать свой цвет как новый фон: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Подробная инструкция</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Вернуться к предыдущему шагу</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>Об автоматическом выделении</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>Использовать выбранное изображение как новый фон</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>Переместить и изменить размер вырезки</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Магнитное лассо</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Выделите объект</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Настройте края</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Шаг 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Замените фон</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Кисть. Отметьте с помощью %1 объект&lt;br/&gt;переднего плана, который нужно оставить, а с помощью %2 —&lt;br/&gt;области фона.&lt;/P&gt;											&lt;P&gt;B. Лассо. Обведите объект с помощью %3, а&lt;br/&gt;области фона — с помощью %4.&lt;/P&gt;											&lt;P&gt;C. Нажмите «Следующий шаг».&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Исправьте выделенную область с помощью&lt;br/&gt;кисти маски. %1 добавляет к маске, %2&lt;br/&gt;вычитает из неё.&lt;/PSmall&gt;											&lt;P&gt;B. При необходимости уточните выделение&lt;br/&gt;кистью уточнения %3.&lt;/P&gt;											&lt;P&gt;C. Нажмите «Следующий шаг».&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Выберите цвет фона или нажмите «Добавить&lt;br/&gt;изображение».&lt;/P&gt;											&lt;P&gt;B. При необходимости смягчите и сдвиньте края&lt;br/&gt;ползунками «Размытие краёв» и «Сдвиг краёв».&lt;/P&gt;											&lt;P&gt;C. Нажмите «Применить».&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Простая</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Двойная</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Почтовая марка</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Моментальное фото</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Срезанные углы</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Двойная рамка</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Рамка с перекрестьями</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>Применить выбранную рамку?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>Изображение слишком большое для этой рамки.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Скругление</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Внешняя ширина</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>Внутренняя ширина</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Внешний цвет</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>Внутренний цвет</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Высота снизу</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Размер угла</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>Удалить фото из коллажа?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Добавить фото</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>Применить выбранный коллаж?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>Не удалось вставить изображение</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>Изображение слишком большое для вставки.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>Ранее вставленное изображение не удалось применить, поэтому новое изображение не добавлено.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>Не удалось открыть выбранный файл</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;Вставить текущее изображение?&lt;/b&gt;&lt;br&gt;Если вы уйдёте, изображение будет вставлено.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>Соцсети</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Планшет</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget</name>
    <message>
        <source>AutoDenoise</source>
        <translation>Автошумоподавление</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Подсказка автошумоподавления</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Идёт шумоподавление, подождите…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Удаление пресета</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>Вы действительно хотите удалить этот пресет?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Освещённая комната</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Тусклый свет лампы</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Сумерки</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Вечеринка</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Концерт</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Ночная сцена</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Основные пресеты</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Пресеты пользователя</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>Сохранённых пресетов пока нет</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Интенсивность: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>Маска формы</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>Бледный</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>Песок</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Оранжерея</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Иней</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Пастель</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Свет лампы</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Сирень</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Мята</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Кристалл</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Сумерки</translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation>Асфальт</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Нуар</translation>
    </message>
    <message>
        <source>Dramatic</source>
        <translation>Драма</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>Ностальгия</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Ломо</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Сепия</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>Ч&amp;Б</translation>
    </message>
    <message>
        <source>Monet</source>
        <translation>Моне</translation>
    </message>
    <message>
        <source>Renoir</source>
        <translation>Ренуар</translation>
    </message>
    <message>
        <source>Degas</source>
        <translation>Дега</translation>
    </message>
    <message>
        <source>Cézanne</source>
        <translation>Сезанн</translation>
    </message>
    <message>
        <source>Matisse</source>
        <translation>Матисс</translation>
    </message>
    <message>
        <source>Gauguin</source>
        <translation>Гоген</translation>
    </message>
    <message>
        <source>Seurat</source>
        <translation>Сёра</translation>
    </message>
    <message>
        <source>Pissarro</source>
        <translation>Писсарро</translation>
    </message>
    <message>
        <source>Sisley</source>
        <translation>Сислей</translation>
    </message>
    <message>
        <source>Manet</source>
        <translation>Мане</translation>
    </message>
    <message>
        <source>Turner</source>
        <translation>Тёрнер</translation>
    </message>
    <message>
        <source>Constable</source>
        <translation>Констебл</translation>
    </message>
    <message>
        <source>Vermeer</source>
        <translation>Вермеер</translation>
    </message>
    <message>
        <source>Rembrandt</source>
        <translation>Рембрандт</translation>
    </message>
    <message>
        <source>Rubens</source>
        <translation>Рубенс</translation>
    </message>
    <message>
        <source>Titian</source>
        <translation>Тициан</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>Рафаэль</translation>
    </message>
    <message>
        <source>Botticelli</source>
        <translation>Боттичелли</translation>
    </message>
    <message>
        <source>Caravaggio</source>
        <translation>Караваджо</translation>
    </message>
    <message>
        <source>Velázquez</source>
        <translation>Веласкес</translation>
    </message>
    <message>
        <source>Goya</source>
        <translation>Гойя</translation>
    </message>
    <message>
        <source>El Greco</source>
        <translation>Эль Греко</translation>
    </message>
    <message>
        <source>Dürer</source>
        <translation>Дюрер</translation>
    </message>
    <message>
        <source>Bruegel</source>
        <translation>Брейгель</translation>
    </message>
    <message>
        <source>Klimt</source>
        <translation>Климт</translation>
    </message>
    <message>
        <source>Schiele</source>
        <translation>Шиле</translation>
    </message>
    <message>
        <source>Munch</source>
        <translation>Мунк</translation>
    </message>
    <message>
        <source>Kandinsky</source>
        <translation>Кандинский</translation>
    </message>
    <message>
        <source>Klee</source>
        <translation>Клее</translation>
    </message>
    <message>
        <source>Chagall</source>
        <translation>Шагал</translation>
    </message>
    <message>
        <source>Modigliani</source>
        <translation>Модильяни</translation>
    </message>
    <message>
        <source>Miró</source>
        <translation>Миро</translation>
    </message>
    <message>
        <source>Magritte</source>
        <translation>Магритт</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>Хоппер</translation>
    </message>
    <message>
        <source>Whistler</source>
        <translation>Уистлер</translation>
    </message>
    <message>
        <source>Sargent</source>
        <translation>Сарджент</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Звёзды</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Ночные огни</translation>
    </message>
    <message>
        <source>BokehNew</source>
        <translation>Боке 2</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Боке</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Солнечный свет</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Сердечки</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Металл</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Гранж</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>Потёртый</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>Винтажный гранж</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>Виньетка 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>Виньетка 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>Виньетка 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>Виньетка 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>Виньетка 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>Виньетка 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>Виньетка 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>Виньетка 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>Виньетка 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>Виньетка 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Масляная живопись</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Тилт-шифт</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Рыбий глаз</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>Слабые детали</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Сильные детали</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Набросок</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Кислотный</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Серый кислотный</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Пикселизация</translation>
    </message>
    <message>
        <source>Vintage1</source>
        <translation>Винтаж 1</translation>
    </message>
    <message>
        <source>Vintage2</source>
        <translation>Винтаж 2</translation>
    </message>
    <message>
        <source>Vintage3</source>
        <translation>Винтаж 3</translation>
    </message>
    <message>
        <source>Vintage4</source>
        <translation>Винтаж 4</translation>
    </message>
    <message>
        <source>Vintage5</source>
        <translation>Винтаж 5</translation>
    </message>
    <message>
        <source>Vintage6</source>
        <translation>Винтаж 6</translation>
    </message>
    <message>
        <source>LightLeaks1</source>
        <translation>Засветка 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Засветка 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Засветка 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Засветка 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Засветка 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Засветка 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Засветка 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Цветовая фантазия 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Цветовая фантазия 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Цветовая фантазия 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Цветовая фантазия 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Цветовая фантазия 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Цветовая фантазия 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Цветовая фантазия 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Цветовая фантазия 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Цветовая фантазия 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Цветовая фантазия 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>Креатив 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>Креатив 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>Креатив 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>Креатив 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>Креатив 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>Креатив 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>Эффект «%1»</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Вставка изображения отменит все ваши изменения.&lt;br&gt;Сохранить изменения?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Переход на другую вкладку отменит все ваши изменения.&lt;br&gt;Сохранить изменения?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>Группы эффектов</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>Все эффекты</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Избранные эффекты</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Популярные эффекты</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классика</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Цветные очки</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Текстуры</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Виньетка</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Арт</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>Винтаж</translation>
    </message>
    <message>
        <source>LightLeaks</source>
        <translation>Засветки</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Цветовые фантазии</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Креатив</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Размер кисти:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Размер ластика:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Размер штампа:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Вставка изображения приведёт к потере выделения</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Переход на другую вкладку приведёт к потере выделения</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>Как удалять объекты:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Подробная инструкция</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>Как удалять объекты</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Интенсивность: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Создать новый пресет</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Переименовать пресет</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>Текущий размер изображения: %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Убрать блики автоматически</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Удалить автоматически</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Ручной режим</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Подождите, идёт загрузка библиотеки распознавания</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стереть</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Подождите, идёт распознавание лиц.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>На этом фото не найдено лиц. Попробуйте другое изображение.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>Лицо успешно найдено.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Выберите лицо для ретуши.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>Загружаемый файл ресурсов повреждён. Проверьте подключение к интернету, перезапустите программу и повторите попытку</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>Не удалось распознать лицо. Используйте ручной режим</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Кисть-палец</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Кисть увеличения</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Кисть уменьшения</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Инструменты пластики:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Кожа</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Глаза</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Губы</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Вставка изображения отменит все изменения ретуши.&lt;br&gt;Сохранить изменения?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;Сохранить изменения?&lt;/b&gt;&lt;br&gt;Если вы уйдёте, все несохранённые изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Размер ластика:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Размер кисти:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Мягкость ластика:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Мягкость кисти:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Интенсивность:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Интенсивность цвета:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Увеличение глаз</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Форма лица</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Назад к списку ретуши</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>Как использовать эту ретушь</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Цвет %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>Автовыравнивание</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>Идеальный горизонт!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>Горизонт не найден!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Выравнивание:</translation>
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
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::FontFamilyCombobox</name>
    <message>
        <source>LastUse</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Популярные</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другие</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Дважды щёлкните для изменения</translation>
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
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>Повернуть текст</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>Повернуть текст вместе с буквами</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Скос</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>Наклонить текст</translation>
    </message>
    <message>
        <source>p</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>Перспектива текста</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Наклон букв</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Сдвиг по горизонтали</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Сдвиг по вертикали</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>Перспектива по горизонтали</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>Перспектива по вертикали</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation>Рыбий глаз</translation>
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
        <translation>Быстрое улучшение</translation>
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
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>Ваше изображение будет сохранено с белым фоном, так как формат %1 не поддерживает прозрачность. Чтобы сохранить прозрачные области, сохраните изображение в одном из следующих форматов: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>Из-за нехватки памяти размер изображения был уменьшен для обработки</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>Файл повреждён; часть изображения не удалось прочитать.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Фотопроект Zantro (%1)</translation>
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
        <translation>Начать слайд-шоу</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Перемещение изображения</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Чтобы перемещать увеличенное изображение, перетаскивайте его, удерживая &lt;b&gt;Пробел&lt;/b&gt;+%1, или дважды нажмите %2, или используйте инструмент &lt;b&gt;«Рука»&lt;/b&gt; %3.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;Сохранить изменения?&lt;/b&gt;&lt;br&gt;Все несохранённые изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Перемещение файлов...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>Не удалось переместить временную папку</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>Не удалось переместить временную папку, файлы остались на прежнем месте</translation>
    </message>
</context>
</TS>
