<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Restablecer todos los controles de ajuste.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Create new album</source>
        <translation>Crear nuevo álbum</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Privacidad:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Nombre del álbum:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Introduce el nombre del álbum</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Mensaje del álbum:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Introduce el texto del mensaje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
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
        <translation>Valora nuestra aplicación en la AppStore</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;La aplicación se reiniciará.&lt;/b&gt;&lt;br&gt;¿Quieres continuar?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>Profundo</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>Mejorar la foto automáticamente</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Mejora automática</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Restaurar una foto</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Colorear foto</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Mejorar foto</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BrushWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>¿Es tu primera vez?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>¡Prueba nuestra increíble foto de demostración!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Último archivo editado:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Mejora mágica</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Eliminar foto</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Plantillas de collage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espaciado:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Redondeo de esquinas:</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Color actual</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Elegir color</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>Ha terminado el recorrido y ya puede empezar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonal</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Ajustes de imagen</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Radio de redondeo:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Color de sombra:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Ángulo de sombra:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Radio de desenfoque:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Color de sombra</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Invertir proporciones</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Descripción de la función</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Descripción de la animación</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Omitir recorrido</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Reducir ruido</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Reducción de ruido automática</translation>
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation>Descargar el complemento de restauración</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Descargando el complemento de restauración</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Usa la herramienta Nivelar para enderezar tus imágenes fácilmente. Haz clic y arrastra sobre la imagen para trazar una línea que debería ser horizontal o vertical. La imagen se girará y recortará automáticamente para ajustarse a la guía.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;¡Define un punto de origen para clonar!&lt;/b&gt;&lt;br&gt;Mantén pulsada la tecla %1 y haz clic con el botón izquierdo en el área que quieres clonar. Después, suelta la tecla %1 y pinta sobre el área que quieres borrar.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>Mantén pulsada la tecla %1 y haz clic con el botón izquierdo en el área que quieres clonar. Después, suelta la tecla %1 y pinta sobre el área que quieres borrar.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>La herramienta Varita mágica permite seleccionar áreas de colores similares con un solo clic. Usa la tolerancia para controlar el rango de colores seleccionados con un clic.</translation>
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation>Cambiar nombre del preajuste</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Añadir nuevo preajuste</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Añadir efecto a favoritos</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Aplicar efecto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Cancelar efecto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Efecto aleatorio</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Pincel de primer plano&lt;/b&gt;&lt;br&gt;
Usa el pincel de primer plano para marcar áreas u objetos del primer plano. A partir de tu selección, el algoritmo detectará el límite entre el primer plano y el fondo.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Pincel (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Pincel de fondo&lt;/b&gt;&lt;br&gt;
Usa el pincel de fondo para marcar las áreas del fondo que hay que eliminar. Todo lo que quede fuera del límite amarillo se borrará.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>Pincel (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>Suavizar contornos:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Borrador de selección&lt;/b&gt;&lt;br&gt;
Borra partes de la selección de primer plano o de fondo.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Lazo más&lt;/b&gt;&lt;br&gt;
Usa el lazo.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Lazo (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Lazo menos&lt;/b&gt;&lt;br&gt;
Usa el lazo -</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Lazo (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Deseleccionar todas las áreas seleccionadas</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Restablecer selección</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Ajustar bordes</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Pincel de máscara</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Máscara de primer plano&lt;/b&gt;&lt;br&gt;
Usa el pincel de primer plano para marcar áreas u objetos del primer plano. A partir de tu selección, el algoritmo detectará el límite entre el primer plano y el fondo.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Máscara (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Máscara de fondo&lt;/b&gt;&lt;br&gt;
Usa el pincel de fondo para marcar las áreas del fondo que hay que eliminar. Todo lo que quede fuera del límite amarillo se borrará.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Máscara (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Tamaño del pincel:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Suavizado del pincel:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Refinar borde</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Refinar borde (mágico)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Eliminar fondo</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Usar un fondo transparente</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Usar este color como nuevo fondo: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Usar un color personalizado como nuevo fondo: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Usar un color personalizado como nuevo fondo: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Abre un archivo de imagen para usarlo como nuevo fondo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Desenfocar bordes:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Desplazar bordes:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>Adaptar al fondo:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>Cómo usar el pincel:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>Cómo usar el lazo:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>Cómo refinar los bordes:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>Cómo eliminar el fondo:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Herramientas de selección</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Varita</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Tampón de clonar</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Diferencia de color:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Desenfoque:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Deseleccionar todas las áreas seleccionadas</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Restablecer selección</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Distancia de origen</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Empezar a eliminar los objetos seleccionados.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Empezar a borrar</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Tampón de clonar: %1+clic fija el origen</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>lightButton</source>
        <translation>lightButton</translation>
    </message>
    <message>
        <source>%1 File Info</source>
        <translation>Información de %1</translation>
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
        <translation>Anterior</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Mostrar tira</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Mostrar u ocultar la tira</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation>Cómo borrar y cambiar el fondo de una foto</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Fondo aleatorio</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation>Para cerrar el trazado del lazo, lleva el cursor al círculo final</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation>¡Gracias por elegir el software de Zantro!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>¡Tenemos descuentos
especiales para ti!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Regístrate ahora y serás de los primeros en conocer
nuestras ofertas especiales y rebajas.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>Puedes cancelar la suscripción en cualquier momento.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>Al registrarte, aceptas recibir nuestros correos de marketing y que Zantro use tus datos personales de acuerdo con nuestra Política de privacidad.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Leer la Política de privacidad</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> Acerca del producto</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Buscar actualizaciones…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferencias...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Atajos de teclado</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Obtener más software de Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Probar Zantro Solvari Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> Ocultar %1</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Ocultar otros</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Salir</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Obtener Zantro Orvanta</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Más información sobre Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Abrir proyecto...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Proyectos recientes</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Guardar proyecto como...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Abrir selección...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Guardar selección...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Obtener más software de Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Probar Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Obtener Zantro Orvanta</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Más información sobre Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>Acerca de Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Videotutoriales</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Enviar comentarios</translation>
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
        <translation> Idioma</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Tema</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro en redes sociales</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>Nuevo ajuste preestablecido</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>El nombre «%1» ya existe, elige otro.</translation>
    </message>
</context>
<context>
    <name>OfferDemoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Welcome to Zantro Solvari!</source>
        <translation>¡Bienvenido a Zantro Solvari!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Haga un breve recorrido</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Iniciar recorrido</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>No, gracias</translation>
    </message>
</context>
<context>
    <name>PipetteWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Formulario</translation>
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
        <translation>Volteada horizontalmente</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>Girada 180 grados</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Volteada verticalmente</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Volteada verticalmente y girada 90 grados</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>Girada 270 grados</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Volteada verticalmente y girada 270 grados</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>Girada 90 grados</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz de día</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Tungsteno (luz incandescente)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Buen tiempo</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>Fluorescente luz de día (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Fluorescente blanco día (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Fluorescente blanco frío (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>Fluorescente blanco (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Luz estándar A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Luz estándar B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Luz estándar C</translation>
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
        <translation>Tungsteno de estudio ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Otra fuente de luz</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Escena nocturna</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vista cercana</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Vista lejana</translation>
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
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Horquillado automático</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Sin flash</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Disparado</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Disparado, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Disparado, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Sí, no se disparó</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Sí, obligatorio</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Sí, obligatorio, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Sí, obligatorio, luz de retorno detectada</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>No, obligatorio</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>No, no se disparó, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>No, automático</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Sí, automático</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Sí, automático, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Sí, automático, luz de retorno detectada</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Sin función de flash</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>No, sin función de flash</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Sí, reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Sí, reducción de ojos rojos, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Sí, reducción de ojos rojos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Sí, obligatorio, reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Sí, obligatorio, reducción de ojos rojos, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Sí, obligatorio, reducción de ojos rojos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>No, reducción de ojos rojos</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>No, automático, reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Sí, automático, reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Sí, automático, reducción de ojos rojos, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Sí, automático, reducción de ojos rojos, luz de retorno detectada</translation>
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
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Fabricante de la cámara</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Modelo de la cámara</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>Número f</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Modo de flash</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>Distancia focal en 35 mm</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Fuente de luz</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Tipo de escena</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Rango de distancia al sujeto</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Unidad de resolución</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>Resolución X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Resolución Y</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Modo de exposición</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>Zoom digital</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Formato desconocido</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>La selección automática detecta el sujeto principal de la foto y lo marca por ti. Corrígela con los pinceles si falta algo.</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>Haz clic en «Siguiente paso</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Otro tamaño</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Tamaño actual</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Definir tamaño:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>Suavizado de piel</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Arrugas</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Imperfecciones</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Brillos</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Base de maquillaje</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Colorete</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Ojos rojos</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Agrandar ojos</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Color de ojos</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Sombra de ojos</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Rímel</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Cejas</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Pintalabios</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Blanqueamiento dental</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Color de cabello</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Forma del rostro</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>Remodelar</translation>
    </message>
</context>
<context>
    <name>RetouchSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation>Cómo eliminar imperfecciones</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>Cómo eliminar arrugas</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>Cómo eliminar brillos</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>Cómo cambiar el color de ojos</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>Cómo añadir rímel</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>Cómo usar Remodelar</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>Cómo eliminar el efecto de ojos rojos</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Ajusta el tamaño del pincel para que sea algo mayor que la pupila.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Haz clic en la pupila para eliminar el efecto de ojos rojos.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflejo</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Nivelación automática</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Herramienta Nivelar</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Dibuja una guía para enderezar la imagen.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Usa la herramienta Nivelar para dibujar una guía horizontal o vertical.</translation>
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
        <translation>Guardar foto</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Guardando foto</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Restablecer selección</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Escribe aquí tu mensaje</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Escribe aquí tus hashtags</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Guardar en carpeta</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>La aceleración NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; se ha desactivado en el Panel de control de NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;. Para activar la aceleración CUDA&amp;#8482; en Zantro Cantorel, selecciona &lt;b&gt;Procesador NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; de alto rendimiento&lt;/b&gt; como procesador gráfico preferido en el Panel de control de NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Instrucciones detalladas&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>Lamentablemente, el controlador de la tarjeta gráfica instalado no es compatible con la aceleración NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482;.&lt;br&gt;&lt;br&gt;Puedes instalar una versión anterior del controlador de la tarjeta gráfica NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; para activar la aceleración CUDA&amp;#8482;. Para ello, descarga el paquete de instalación y sigue las instrucciones del fabricante para instalar el controlador.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Descargar controlador&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Haz clic para detectar caras</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation>¡La imagen se ha subido correctamente a Facebook!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Abrir la publicación</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Introduce el texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TextToolsWidget</name>
    <message>
        <source>Create a new text area.</source>
        <translation>Crear un área de texto nueva.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Buscar fuentes</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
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
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Grosor del contorno:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Borde:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Grosor del borde:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Posición del texto:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Deformación del texto:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Añadir bocadillo</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Añadir globo</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Figura:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>Posición de la figura:</translation>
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
        <translation>Eliminar todos los bloques de texto de la imagen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figura</translation>
    </message>
</context>
<context>
    <name>TiffOptions</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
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
        <translation> pulg.</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> cm)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>porcentaje</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>porcentaje</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balance de blancos</translation>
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
        <translation>Imagen_%1.%2</translation>
    </message>
</context>
<context>
    <name>WorkspaceWidget</name>
    <message>
        <source>File information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>O explora el programa en modo de aprendizaje</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Probar demo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Antes / Después</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>antes/después</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>mantén pulsada la B</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Arrastra y suelta
tu imagen aquí</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Elige el archivo que quieres subir</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>La dirección de correo electrónico se ha copiado al portapapeles</translation>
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
        <translation>Se ha producido un error. El programa sigue funcionando; guarda tu trabajo.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Introduce una dirección de correo electrónico correcta</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Ruido de luminancia</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Ruido de color</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Enfocar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Privacidad: todos</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Privacidad: amigos</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Privacidad: solo yo</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Paso &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; de %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Estas son las herramientas. Cada botón abre los ajustes de su herramienta en el panel de abajo; el recorrido empieza por los ajustes de imagen.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>La foto se acaba de mejorar automáticamente. Arrastre los controles del panel para afinar la luz, el color y los detalles.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>¿Quiere ver qué ha cambiado? Este botón compara la foto editada con la original.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Aquí tiene el original y el resultado uno junto al otro. Pulse de nuevo el botón para volver a la vista única.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Deshaga o rehaga aquí sus últimos pasos, o restablezca todos los cambios para empezar de nuevo desde el original.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Acerque la imagen para ver los detalles o ajuste toda la foto a la ventana.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Pase a la foto anterior o siguiente de la misma carpeta.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>¿Le gusta el resultado? Guarde aquí la foto o compártala.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Arrastre un control a la izquierda o a la derecha y observe cómo cambia la foto.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>Haz clic para iniciar la descarga</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Espera, se está descargando %1</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>Hay un problema al descargar %1, 
 comprueba tu conexión a Internet o contacta con nuestro soporte técnico.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 no está instalado y no hay ninguna dirección de descarga configurada.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>Hay un problema al descargar el recurso,
comprueba tu conexión a Internet o contacta con nuestro soporte técnico.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>¡Ayúdanos a mejorar!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>Permite que %1 nos envíe datos anónimos sobre cómo usas el programa. Estos datos no contienen información de identificación personal y solo se usan para mejorar nuestro software.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>Gracias por usar %1. Cuéntanos tus impresiones y comentarios sobre el programa.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Más información...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>Al enviar tu dirección de correo electrónico, aceptas recibir información nuestra por correo electrónico y el tratamiento de tus datos personales de acuerdo con la Política de privacidad de Zantro.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>Para informar de un problema con el programa, contacta con el soporte técnico en %1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>El correo electrónico no puede estar vacío.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>El correo electrónico no es correcto</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>El comentario no puede estar vacío.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>La dirección de correo electrónico se ha copiado al portapapeles</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>No se pudo enviar el mensaje. Compruebe la conexión a Internet e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Mostrar en carpeta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Imagen siguiente</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Restablecer el grupo de atajos a los valores predeterminados</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>El atajo elegido ya está en uso. Elige otro.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Acciones de archivo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Acciones de imagen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Pincel más grande</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Pincel más pequeño</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Comparar en paralelo</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Mostrar original</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Aplicar pegado</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Descartar pegado</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Empezar a borrar</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Restablecer selección</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Desplazar (mantener)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Consejo de la herramienta actual</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>Mostrar consejo</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>Esta función necesita el modelo de %1, que no está instalado. Para instalarlo, copie su paquete en la carpeta del programa.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>Esta función necesita los modelos de %1, que no están instalados. Para instalarlos, copie sus paquetes en la carpeta del programa.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>ajuste automático</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>calidad de imagen</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>iluminación HDR</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>detección de neblina</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>detección del horizonte</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>restauración de fotos</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>coloración</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>nivelación</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>selección automática</translation>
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
        <translation>Doble clic para editar</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>Pulsa la tecla deseada</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>No se ha podido registrar el atajo indicado. Elige otro.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>nombre de archivo</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>No se pueden buscar actualizaciones: no hay ningún servidor de actualizaciones configurado.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Ahora no se pueden buscar actualizaciones. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>¿Con qué probabilidad recomendarías %1 a tus amigos?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>No lo recomendaría</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Lo recomendaría</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Escribe un comentario sobre tu valoración. ¿Qué te gusta del programa? ¿O qué echas en falta?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>Elige el archivo de destino</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>No tienes permiso para guardar en esta carpeta.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>Cuentagotas</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Ruta de la carpeta temporal</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Descargar actualizaciones en segundo plano</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Enviar a Zantro datos anónimos sobre el funcionamiento del programa</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Guardar registros ampliados para el soporte técnico</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Guardar la última sesión</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Más información...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Elige la carpeta de destino</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Ruta de la carpeta temporal no válida</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Borrando, espera…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>Procesando la foto, espere por favor…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Abrir archivos</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>Los metadatos son datos especiales que
 almacenan información diversa: desde los 
 datos de la cámara hasta la ubicación GPS, la fecha
 y la hora en que se tomó la foto, etc.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Abrir en carpeta</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Eliminar datos GPS</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Eliminar todos los &lt;a href=&quot;#&quot;&gt;metadatos&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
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
        <translation>Ninguna</translation>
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
        <translation>Error de autenticación. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>No se puede obtener la lista de álbumes</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Permisos insuficientes para obtener la lista de álbumes</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Permisos insuficientes para crear el álbum</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>No se puede crear el álbum</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>No se puede crear el archivo temporal</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>No se puede guardar el archivo para compartir</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Permisos insuficientes para subir</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Error de subida</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>Guardar en la carpeta %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Privacidad: todos</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Privacidad: amigos</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Privacidad: solo yo</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Compartir en el muro</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>volver a iniciar sesión</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>Hay atajos en conflicto. ¿Quieres restablecerlos?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Editor de atajos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>Error de autenticación. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>No has iniciado sesión</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;Has iniciado sesión como&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Cerrar sesión: ¿estás seguro?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>¿Seguro que quieres cerrar sesión?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>No se puede guardar el archivo en la carpeta</translation>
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
        <translation>Círculo</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>Ojo de pez</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonal</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Otras opciones</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Quitar objetos</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Quitar fondo</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Marcos</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Reducir ruido</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Restauración automática</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Copiar y pegar</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Cambiar tamaño</translation>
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
        <translation>Deshacer cambios</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Deshacer 
cambios</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Rehacer cambios</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Rehacer 
cambios</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Ajustar automáticamente</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>Iluminación HDR</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Herramientas de selección</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Herramientas de selección&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Descripción de las herramientas de selección.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Haz doble clic en el nombre de un control deslizante para restablecerlo.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Al pegar la imagen se perderá la selección.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Al salir de la pestaña se perderá la selección.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Suavizado del pincel</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Opacidad del pincel</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Selección con pincel</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Suavizado del lazo</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Opacidad del lazo</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Suavizado del polígono</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Opacidad del polígono</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonal</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Tamaño de la varita</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Suavizado de la varita</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Opacidad de la varita</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Sensibilidad de la varita</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Selección con varita</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Esquinas redondeadas del rectángulo</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Suavizado del rectángulo</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Opacidad del rectángulo</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Selección rectangular</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Tamaño del borrador</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Suavizado del borrador</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Opacidad del borrador</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Borrador de selección</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Balance de blancos&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Haz clic en el icono del cuentagotas. Busca en tu foto un punto blanco o lo más parecido al blanco y haz clic en él. El balance de blancos se ajustará automáticamente.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;Cómo restaurar la foto:&lt;/P&gt;											&lt;P&gt;%1 La imagen pasará a escala de grises.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>La imagen es demasiado grande. ¿Reducirla a %1 × %2?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>Hay un problema con la descarga, 
 comprueba tu conexión a Internet o contacta con nuestro soporte técnico.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Las fotos antiguas se restauran mejor a partir de un escaneo nítido. La foto restaurada es gris: marque «Colorear foto» para obtener colores naturales.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Cambie las opciones después de restaurar: la foto se actualiza al instante y Deshacer revierte cada paso.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Aún no descargada</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Usar esta imagen como nuevo fondo</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Aplicar y guardar</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>Al guardar la foto se aplicará el nuevo fondo.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Tamaño del borrador:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Tamaño del pincel:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Mostrar la guía para eliminar el fondo</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Selecciona el objeto</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Ajusta los bordes</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Elimina el fondo</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Al cambiar de pestaña se restablecerá la selección actual.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>La segmentación automática no ha encontrado objetos.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Al pegar la imagen se descartarán todos los cambios.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Al salir de la pestaña se descartarán todos los cambios.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Al pegar la imagen se perderá la selección.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Al salir de la pestaña se perderá la selección.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Usar un color personalizado como nuevo fondo: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Instrucciones detalladas</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Volver al paso anterior</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>Acerca de la selección automática</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>Usar la imagen elegida como nuevo fondo</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>Mover y redimensionar el recorte</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Lazo magnético</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Selecciona el objeto</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Ajusta los bordes</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Paso 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Sustituye el fondo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Pincel. Usa %1 para marcar el objeto&lt;br/&gt;de primer plano que quieres conservar y %2&lt;br/&gt;para marcar las áreas del fondo.&lt;/P&gt;											&lt;P&gt;B. Lazo. Usa %3 para contornear el objeto y&lt;br/&gt;%4 para contornear las áreas del fondo.&lt;/P&gt;											&lt;P&gt;C. Haz clic en «Siguiente paso».&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Usa el pincel de máscara para corregir el&lt;br/&gt;área seleccionada. %1 añade a la máscara y %2&lt;br/&gt;resta de ella.&lt;/PSmall&gt;											&lt;P&gt;B. Si es necesario, refina la selección con el&lt;br/&gt;pincel de refinado %3.&lt;/P&gt;											&lt;P&gt;C. Haz clic en «Siguiente paso».&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Elige el color de fondo o haz clic en «Añadir&lt;br/&gt;imagen».&lt;/P&gt;											&lt;P&gt;B. Si es necesario, difumina y desplaza los bordes con&lt;br/&gt;los controles «Desenfocar bordes» y «Desplazar bordes».&lt;/P&gt;											&lt;P&gt;C. Haz clic en «Aplicar».&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Sello postal</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Foto instantánea</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Esquinas cortadas</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Marco doble</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Marco cruzado</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>¿Quieres aplicar el marco seleccionado?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>La imagen es demasiado grande para este marco.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Ancho exterior</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>Ancho interior</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Color exterior</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>Color interior</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Alto inferior</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Tamaño de esquina</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>¿Quieres quitar la imagen del collage?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Añadir foto</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>¿Quieres aplicar el collage seleccionado?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>No se puede pegar la imagen</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>La imagen es demasiado grande para pegarla.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>No se ha podido aplicar la imagen pegada antes, por lo que no se ha añadido la nueva imagen.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>No se puede abrir el archivo elegido</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;¿Quieres pegar la imagen actual?&lt;/b&gt;&lt;br&gt;La imagen se pegará si sales.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tableta</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget</name>
    <message>
        <source>AutoDenoise</source>
        <translation>Reducción de ruido automática</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Reduce el ruido de la foto automáticamente</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Reduciendo ruido, espera…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Eliminación del preajuste</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>¿Seguro que quieres eliminar este preajuste?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Habitación iluminada</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Luz tenue de lámpara</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Anochecer</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Fiesta</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Concierto</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Escena nocturna</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Preajustes principales</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Preajustes del usuario</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>Aún no hay preajustes guardados</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensidad: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>Máscara de forma</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>Pálido</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Invernadero</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Escarcha</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Luz de lámpara</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Menta</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crepúsculo</translation>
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
        <translation>Dramático</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>Nostálgico</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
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
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Luces nocturnas</translation>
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
        <translation>Sol</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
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
        <translation>Desgastado</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>Grunge vintage</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>Viñeta 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>Viñeta 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>Viñeta 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>Viñeta 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>Viñeta 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>Viñeta 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>Viñeta 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>Viñeta 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>Viñeta 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>Viñeta 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Pintura al óleo</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Ojo de pez</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>Detalles suaves</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Detalles intensos</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Boceto</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Ácido gris</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelar</translation>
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
        <translation>Fugas de luz 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Fugas de luz 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Fugas de luz 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Fugas de luz 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Fugas de luz 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Fugas de luz 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Fugas de luz 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Fantasía de color 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Fantasía de color 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Fantasía de color 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Fantasía de color 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Fantasía de color 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Fantasía de color 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Fantasía de color 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Fantasía de color 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Fantasía de color 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Fantasía de color 6</translation>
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
        <translation>El efecto «%1»</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Al pegar la imagen se descartarán todos los cambios.&lt;br&gt;¿Quieres guardar los cambios?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Al salir de la pestaña se descartarán todos los cambios.&lt;br&gt;¿Quieres guardar los cambios?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>Grupos de efectos</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>Todos los efectos</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Efectos favoritos</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Efectos populares</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásicos</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Cristales de color</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturas</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Viñeta</translation>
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
        <translation>Fugas de luz</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Fantasía de color</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Creativos</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Tamaño del pincel:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Tamaño del borrador:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Tamaño del tampón:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Al pegar la imagen se perderá la selección</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Al salir de la pestaña se perderá la selección</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>Cómo borrar objetos:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Instrucciones detalladas</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>Cómo borrar objetos</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensidad: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Crear nuevo preajuste</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Cambiar nombre del preajuste</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>El tamaño actual de la imagen es %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Eliminar brillos automáticamente</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Eliminar automáticamente</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Espera mientras se descarga la biblioteca de reconocimiento</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Espera mientras se detectan las caras.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>No se han detectado caras en esta foto. Prueba con otra imagen.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>La cara se ha encontrado correctamente.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Elige la cara que quieres retocar.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>El archivo de recursos descargable está dañado. Comprueba tu conexión a Internet, reinicia el programa e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>Error en el reconocimiento facial. Usa el modo manual</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Pincel de dedo</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Pincel de aumento</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Pincel de reducción</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Herramientas de remodelado:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Piel</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ojos</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Labios</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Al pegar la imagen se descartarán todos los cambios de retoque.&lt;br&gt;¿Quieres guardar los cambios?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;¿Quieres guardar los cambios?&lt;/b&gt;&lt;br&gt;Si sales, se perderán todos los cambios no guardados.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Tamaño del borrador:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Tamaño del pincel:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Suavidad del borrador:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Suavidad del pincel:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Intensidad:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Intensidad del color:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Agrandar ojos</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Forma de la cara</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Volver a la lista de retoques</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>Cómo usar este retoque</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Color personalizado</translation>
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
        <translation>Nivelación automática</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>¡Horizonte perfecto!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>¡No se ha encontrado el horizonte!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alineación:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::FontFamilyCombobox</name>
    <message>
        <source>LastUse</source>
        <translation>Usadas recientemente</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populares</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Doble clic para editar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>Girar texto</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>Girar texto con las letras</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Sesgar</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>Inclinar texto</translation>
    </message>
    <message>
        <source>p</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>Perspectiva del texto</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Ángulo de letras</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Inclinación horizontal</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Inclinación vertical</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>Perspectiva horizontal</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>Perspectiva vertical</translation>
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
        <translation>Ojo de pez</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WidgetWithTooltipButton</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Fast enhance</source>
        <translation>Mejora rápida</translation>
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
        <translation>Marco</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>La imagen se guardará con fondo blanco, ya que el formato %1 no admite transparencia. Para conservar las áreas transparentes de la imagen, guárdala en uno de los siguientes formatos: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>Debido a la limitación de memoria, la imagen se ha redimensionado para su procesamiento</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>El archivo está dañado; no se ha podido leer parte de la imagen.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Proyecto fotográfico de Zantro (%1)</translation>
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
        <translation>Iniciar presentación</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Mover imagen</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Haz clic y arrastra mientras mantienes pulsado &lt;b&gt;Espacio&lt;/b&gt;+%1, pulsa dos veces %2 o usa la herramienta &lt;b&gt;Mano&lt;/b&gt; %3 para mover la imagen ampliada.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;¿Quieres guardar los cambios?&lt;/b&gt;&lt;br&gt;Se perderán todos los cambios no guardados.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Moviendo archivos...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>No se puede mover la carpeta temporal</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>No se puede mover la carpeta temporal, los archivos están en la misma ubicación</translation>
    </message>
</context>
</TS>
