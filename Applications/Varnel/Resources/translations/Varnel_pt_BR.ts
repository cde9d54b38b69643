<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Realces</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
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
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Redefinir todos os controles de ajuste.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Criar novo álbum</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Privacidade:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Nome do álbum:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Digite o nome do álbum</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Mensagem do álbum:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Digite o texto da mensagem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Ângulo:</translation>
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
        <translation>Avalie nosso aplicativo na AppStore</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;O aplicativo será reiniciado.&lt;/b&gt;&lt;br&gt;Deseja continuar?</translation>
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
        <translation>Melhorar a foto automaticamente</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Melhoria automática</translation>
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
        <translation>Restaurar uma foto</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Colorir foto</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Melhorar foto</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Formulário</translation>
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
        <translation>Formulário</translation>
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
        <translation>É a sua primeira vez?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Experimente nossa incrível foto de demonstração!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Último arquivo editado:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Aprimoramento mágico</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Excluir foto</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Modelos de colagem</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espaçamento:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Arredondamento dos cantos:</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Amostras</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Seletor</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Cor atual</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Escolher cor</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>Você concluiu o tour e já pode começar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Laço poligonal</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Laço</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Configurações da imagem</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Raio de arredondamento:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Espessura:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Cor do contorno</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Cor da sombra:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Ângulo da sombra:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Raio de desfoque:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Cor da sombra</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Inverter proporções</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear proporção</translation>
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
        <translation>Redefinir</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Descrição do recurso</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Descrição da animação</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Pular tour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Reduzir ruído</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Redução de ruído automática</translation>
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation>Baixar o plug-in de restauração</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Baixando o plug-in de restauração</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Use a ferramenta Nivelar para endireitar suas imagens com facilidade. Clique e arraste sobre a imagem para traçar uma linha que deveria ser horizontal ou vertical. A imagem será girada e cortada automaticamente para se ajustar à guia.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;Defina um ponto de origem para a clonagem!&lt;/b&gt;&lt;br&gt;Mantenha a tecla %1 pressionada e clique com o botão esquerdo na área que deseja clonar. Depois, solte a tecla %1 e pinte sobre a área que deseja apagar.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>Mantenha a tecla %1 pressionada e clique com o botão esquerdo na área que deseja clonar. Depois, solte a tecla %1 e pinte sobre a área que deseja apagar.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>A ferramenta Varinha mágica permite selecionar áreas de cores semelhantes com um único clique. Use a tolerância para controlar a faixa de cores selecionadas com um clique.</translation>
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation>Renomear predefinição</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Remover predefinição</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Adicionar nova predefinição</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Adicionar efeito aos favoritos</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Aplicar efeito</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Cancelar efeito</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Efeito aleatório</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>&lt;b&gt;Pincel de primeiro plano&lt;/b&gt;&lt;br&gt;
Use o pincel de primeiro plano para marcar áreas ou objetos do primeiro plano. Com base na sua seleção, o algoritmo detectará o limite entre o primeiro plano e o fundo.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Pincel (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Pincel de fundo&lt;/b&gt;&lt;br&gt;
Use o pincel de fundo para marcar as áreas do fundo que devem ser removidas. Tudo o que estiver fora do limite amarelo será apagado.</translation>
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
        <translation>Borracha</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Borracha de seleção&lt;/b&gt;&lt;br&gt;
Apague partes da seleção de primeiro plano ou de fundo.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Laço</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Laço mais&lt;/b&gt;&lt;br&gt;
Use o laço.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Laço (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Laço menos&lt;/b&gt;&lt;br&gt;
Use o laço -</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Laço (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Desmarcar todas as áreas selecionadas</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Redefinir seleção</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Ajustar bordas</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Pincel de máscara</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Máscara de primeiro plano&lt;/b&gt;&lt;br&gt;
Use o pincel de primeiro plano para marcar áreas ou objetos do primeiro plano. Com base na sua seleção, o algoritmo detectará o limite entre o primeiro plano e o fundo.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Máscara (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Máscara de fundo&lt;/b&gt;&lt;br&gt;
Use o pincel de fundo para marcar as áreas do fundo que devem ser removidas. Tudo o que estiver fora do limite amarelo será apagado.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Máscara (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Tamanho do pincel:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Suavização do pincel:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Refinar borda</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Refinar borda (mágico)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Remover fundo</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Usar fundo transparente</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Usar esta cor como novo fundo: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Usar uma cor personalizada como novo fundo: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Usar uma cor personalizada como novo fundo: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Abra um arquivo de imagem para usar como novo fundo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Desfocar bordas:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Deslocar bordas:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>Adaptar ao fundo:</translation>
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
        <translation>Redefinir</translation>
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
        <translation>Como usar o pincel:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>Como usar o laço:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>Como refinar as bordas:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>Como remover o fundo:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Ferramentas de seleção</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Varinha</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Carimbo</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Diferença de cor:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Desfoque:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Apagar seleção</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Desmarcar todas as áreas selecionadas</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Redefinir seleção</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Distância da origem</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Começar a remover os objetos selecionados.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Começar a apagar</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Carimbo: %1+clique define a origem</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>Informações do arquivo</translation>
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
        <translation>Informações de %1</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Mostrar faixa</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Mostrar ou ocultar a faixa</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation>Como apagar e trocar o fundo da foto</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Fundo aleatório</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation>Para fechar o traçado do laço, leve o cursor até o círculo final</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation>Obrigado por escolher o software da Zantro!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Temos descontos
especiais para você!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Cadastre-se agora e seja um dos primeiros a saber
sobre nossas ofertas especiais e promoções.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>Você pode cancelar a assinatura a qualquer momento.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>Ao se cadastrar, você concorda em receber nossos e-mails de marketing e que a Zantro use seus dados pessoais de acordo com nossa Política de Privacidade.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Ler a Política de Privacidade</translation>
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
        <translation> Sobre o produto</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Verificar atualizações…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferências...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Atalhos</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Obter mais softwares da Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Experimentar o Zantro Solvari Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> Ocultar %1</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Ocultar outros</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Sair</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Obter o Zantro Orvanta</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Saiba mais sobre o Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Abrir projeto...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Projetos recentes</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Salvar projeto como...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Salvar projeto como</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Abrir seleção...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Salvar seleção...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informações do arquivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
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
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Obter mais softwares da Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Experimentar o Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Obter o Zantro Orvanta</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Saiba mais sobre o Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>Sobre o Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Tópicos de ajuda</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Videoaulas</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Falar com o suporte</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Enviar feedback</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro nas redes sociais</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>Nova predefinição</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>O nome &quot;%1&quot; já existe, escolha outro.</translation>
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
        <translation>Bem-vindo ao Zantro Solvari!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Faça um tour rápido</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Iniciar tour</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Não, obrigado</translation>
    </message>
</context>
<context>
    <name>PipetteWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Formulário</translation>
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
        <translation>Espelhada horizontalmente</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>Girada 180 graus</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Espelhada verticalmente</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Espelhada verticalmente e girada 90 graus</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>Girada 270 graus</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Espelhada verticalmente e girada 270 graus</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>Girada 90 graus</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz do dia</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Tungstênio (luz incandescente)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Tempo bom</translation>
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
        <translation>Fluorescente luz do dia (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Fluorescente branco dia (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Fluorescente branco frio (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>Fluorescente branco (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Luz padrão A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Luz padrão B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Luz padrão C</translation>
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
        <translation>Tungstênio de estúdio ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Outra fonte de luz</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Cena noturna</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vista próxima</translation>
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
        <translation>Não calibrado</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Bracketing automático</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>polegada</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Sem flash</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Disparado</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Disparado, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Disparado, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Sim, não disparou</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Sim, obrigatório</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Sim, obrigatório, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Sim, obrigatório, luz de retorno detectada</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>Não, obrigatório</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>Não, não disparou, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>Não, automático</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Sim, automático</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Sim, automático, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Sim, automático, luz de retorno detectada</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Sem função de flash</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>Não, sem função de flash</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Sim, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Sim, redução de olhos vermelhos, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Sim, redução de olhos vermelhos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Sim, obrigatório, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Sim, obrigatório, redução de olhos vermelhos, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Sim, obrigatório, redução de olhos vermelhos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>Não, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>Não, automático, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Sim, automático, redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Sim, automático, redução de olhos vermelhos, luz de retorno não detectada</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Sim, automático, redução de olhos vermelhos, luz de retorno detectada</translation>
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
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Fabricante da câmera</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Modelo da câmera</translation>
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
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Modo de flash</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>Distância focal em 35 mm</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Fonte de luz</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Tipo de cena</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Faixa de distância do objeto</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espaço de cor</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Unidade de resolução</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>Resolução X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Resolução Y</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Modo de exposição</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balanço de branco</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Formato desconhecido</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>A seleção automática encontra o assunto principal da foto e o marca para você. Corrija com os pincéis se faltar algo.</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>Clique em &quot;Próxima etapa</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Outro tamanho</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Tamanho atual</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Definir tamanho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Manter proporções</translation>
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
        <translation>Redefinir</translation>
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
        <translation>Suavização da pele</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Rugas</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Blush</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Olhos vermelhos</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Aumentar olhos</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Cor dos olhos</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Rímel</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Sobrancelhas</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Batom</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Clareamento dental</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Cor do cabelo</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Formato do rosto</translation>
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
        <translation>Formulário</translation>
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
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation>Como remover manchas</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>Como remover rugas</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>Como remover brilhos</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>Como mudar a cor dos olhos</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>Como aplicar rímel</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>Como usar Remodelar</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>Como remover o efeito de olhos vermelhos</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Defina o tamanho do pincel um pouco maior que a pupila.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Clique na pupila para remover o efeito de olhos vermelhos.</translation>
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
        <translation>Espelhamento</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Girar no sentido anti-horário</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Nivelamento automático</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Ferramenta Nivelar</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Desenhe uma guia para endireitar a imagem.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Use a ferramenta Nivelar para desenhar uma guia horizontal ou vertical.</translation>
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
        <translation>Salvar foto</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Salvando foto</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamanho: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Inverter seleção</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Redefinir seleção</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>Enviar para trás</translation>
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
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Escreva sua mensagem aqui</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Escreva suas hashtags aqui</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Salvar na pasta</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>A aceleração NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; foi desativada no Painel de controle da NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;. Para ativar a aceleração CUDA&amp;#8482; no Zantro Cantorel, selecione &lt;b&gt;Processador NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; de alto desempenho&lt;/b&gt; como processador gráfico preferencial no Painel de controle da NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Instruções detalhadas&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>Infelizmente, o driver da placa de vídeo instalado não é compatível com a aceleração NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482;.&lt;br&gt;&lt;br&gt;Você pode instalar uma versão anterior do driver da placa de vídeo NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; para ativar a aceleração CUDA&amp;#8482;. Para isso, basta baixar o pacote de instalação e seguir as instruções do fabricante para instalar o driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Baixar driver&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Clique para detectar rostos</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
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
        <translation>A imagem foi enviada ao Facebook com sucesso!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Abrir a publicação</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Abrir pasta</translation>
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
        <translation>Digite o texto</translation>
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
        <translation>Criar uma nova área de texto.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Pesquisar fontes</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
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
        <translation>Itálico</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Cor de preenchimento</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Espessura do contorno:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Cor do contorno</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Borda:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Espessura da borda:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Posição do texto:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Centralizar horizontalmente</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Alinhar ao topo</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Centralizar verticalmente</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Alinhar à base</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Distorção do texto:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Adicionar balão</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Adicionar balão</translation>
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
        <translation>Posição da forma:</translation>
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
        <translation>Excluir todos os blocos de texto da imagem</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressão</translation>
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
        <translation> pol.</translation>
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
        <translation>porcentagem</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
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
        <translation>porcentagem</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balanço de branco</translation>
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
        <translation>Imagem_%1.%2</translation>
    </message>
</context>
<context>
    <name>WorkspaceWidget</name>
    <message>
        <source>File information</source>
        <translation>Informações do arquivo</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>Ou explore o programa no modo de aprendizado</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Experimentar demo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Antes / Depois</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>antes/depois</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>mantenha B pressionada</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Arraste e solte
sua imagem aqui</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Escolha o arquivo para enviar</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>O endereço de e-mail foi copiado para a área de transferência</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>Ocorreu um erro. O programa continua funcionando; salve seu trabalho.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Digite um endereço de e-mail válido</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Ruído de luminância</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Ruído de cor</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidez</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Privacidade: todos</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Privacidade: amigos</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Privacidade: só eu</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Compartilhar</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Etapa &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; de %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Aqui estão as ferramentas. Cada botão abre as configurações da sua ferramenta no painel abaixo; o tour começa pelos ajustes.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>A foto acabou de ser melhorada automaticamente. Arraste os controles do painel para ajustar a luz, a cor e os detalhes.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>Quer ver o que mudou? Este botão compara a foto editada com a original.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Aqui estão o original e o resultado lado a lado. Clique no botão novamente para voltar à visualização única.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Desfaça ou refaça aqui suas últimas etapas, ou redefina todas as alterações para recomeçar a partir do original.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Amplie para ver os detalhes ou ajuste a foto inteira à janela.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Vá para a foto anterior ou a próxima da mesma pasta.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>Gostou do resultado? Salve a foto aqui ou compartilhe-a.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Arraste um controle para a esquerda ou para a direita e veja a foto mudar.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>Clique para iniciar o download</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Aguarde, %1 está sendo baixado</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>Houve um problema ao baixar %1, 
 verifique sua conexão com a internet ou entre em contato com nosso suporte técnico.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 não está instalado e nenhum endereço de download está configurado.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>Houve um problema ao baixar o recurso,
verifique sua conexão com a internet ou entre em contato com nosso suporte técnico.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>Ajude-nos a melhorar!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>Permita que o %1 nos envie dados anônimos sobre como você usa o programa. Esses dados não contêm informações de identificação pessoal e são usados apenas para melhorar nosso software.</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>Obrigado por usar o %1. Compartilhe conosco suas impressões e comentários sobre o programa.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Saiba mais...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>Ao enviar seu endereço de e-mail, você concorda em receber informações nossas por e-mail e com o tratamento de dados pessoais de acordo com a Política de Privacidade da Zantro.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>Para relatar um problema com o programa, entre em contato com o suporte técnico em %1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>O e-mail não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>O e-mail não é válido</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>O comentário não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>O endereço de e-mail foi copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>Não foi possível enviar a mensagem. Verifique a conexão com a Internet e tente novamente.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Próxima imagem</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Tópicos de ajuda</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Redefinir o grupo de atalhos para o padrão</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>O atalho escolhido já está em uso. Selecione outro.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Ações de arquivo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Ações de imagem</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Próxima imagem</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Pincel maior</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Pincel menor</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Comparar lado a lado</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Mostrar original</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Aplicar colagem</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Descartar colagem</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Remover seleção</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Iniciar remoção</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Redefinir seleção</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Mover (manter pressionado)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Dica da ferramenta atual</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>Mostrar dica</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Não mostrar mais</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>Este recurso precisa do modelo de %1, que não está instalado. Para instalá-lo, copie o pacote dele para a pasta do programa.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>Este recurso precisa dos modelos de %1, que não estão instalados. Para instalá-los, copie os pacotes deles para a pasta do programa.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>ajuste automático</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>qualidade de imagem</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>iluminação HDR</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>detecção de névoa</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>detecção do horizonte</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>restauração de fotos</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>colorização</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>nivelamento</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>seleção automática</translation>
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
        <translation>Clique duas vezes para editar</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>Pressione a tecla desejada</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>Não foi possível registrar o atalho especificado. Selecione outro.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>nome do arquivo</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>Não é possível verificar atualizações: nenhum servidor de atualização configurado.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Não é possível verificar atualizações agora. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>Qual a probabilidade de você recomendar o %1 aos seus amigos?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>Não recomendaria</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Recomendaria</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Escreva um comentário sobre sua avaliação. Do que você gosta no programa? Ou o que está faltando?</translation>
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
        <translation>Escolha o arquivo de destino</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>Você não tem permissão para salvar nesta pasta.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>Conta-gotas</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Caminho da pasta temporária</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Baixar atualizações em segundo plano</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Enviar à Zantro dados anônimos sobre o funcionamento do programa</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Salvar logs detalhados para o suporte técnico</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Salvar a última sessão</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Saiba mais...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Escolha a pasta de destino</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Caminho da pasta temporária inválido</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Apagando, aguarde…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>Processando a foto, aguarde…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Abrir arquivos</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Substituir o arquivo existente?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Substituir o arquivo existente?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>Metadados são dados especiais que
 armazenam informações diversas: desde os 
 detalhes da câmera até a localização GPS, a data
 e a hora em que a foto foi tirada etc.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Abrir na pasta</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Remover dados de GPS</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Remover todos os &lt;a href=&quot;#&quot;&gt;metadados&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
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
        <translation>Nenhuma</translation>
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
        <translation>Erro de autenticação. Tente novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>Não foi possível obter a lista de álbuns</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Permissão insuficiente para obter a lista de álbuns</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Permissão insuficiente para criar o álbum</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>Não foi possível criar o álbum</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>Não foi possível criar o arquivo temporário</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>Não foi possível salvar o arquivo para compartilhar</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Permissão insuficiente para enviar</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Erro no envio</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>Salvar na pasta %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Privacidade: todos</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Privacidade: amigos</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Privacidade: só eu</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Compartilhar no feed</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>entrar novamente</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>Há atalhos em conflito. Deseja redefini-los?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Editor de atalhos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Erro de autenticação. Tente novamente.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>Você não está conectado</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;Você está conectado como&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Sair: tem certeza?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>Não foi possível salvar o arquivo na pasta</translation>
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
        <translation>Olho de peixe</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Laço</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Laço poligonal</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Outras opções</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Remover objetos</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Remover fundo</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Molduras</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Reduzir ruído</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Restauração automática</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Copiar e colar</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>Colagem</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>Desfazer alterações</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Desfazer 
alterações</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Refazer alterações</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Refazer 
alterações</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Ajustar automaticamente</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>Iluminação HDR</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Ferramentas de seleção</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Ferramentas de seleção&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Descrição das ferramentas de seleção.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Clique duas vezes no nome de um controle deslizante para redefini-lo.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Colar a imagem fará a seleção ser perdida.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Sair da aba fará a seleção ser perdida.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Suavização do pincel</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Opacidade do pincel</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Seleção com pincel</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Suavização do laço</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Opacidade do laço</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Laço</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Suavização do polígono</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Opacidade do polígono</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Laço poligonal</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Tamanho da varinha</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Suavização da varinha</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Opacidade da varinha</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Sensibilidade da varinha</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Seleção com varinha</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Cantos arredondados do retângulo</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Suavização do retângulo</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Opacidade do retângulo</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Seleção retangular</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Tamanho da borracha</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Suavização da borracha</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Opacidade da borracha</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Borracha de seleção</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Balanço de branco&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Clique no ícone do conta-gotas. Encontre na foto um ponto branco ou o mais próximo do branco e clique nele. O balanço de branco será ajustado automaticamente.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;Como restaurar a foto:&lt;/P&gt;											&lt;P&gt;%1 A imagem ficará em tons de cinza.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>A imagem é grande demais. Reduzir para %1 × %2?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>Houve um problema com o download, 
 verifique sua conexão com a internet ou entre em contato com nosso suporte técnico.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Fotos antigas ficam melhores a partir de uma digitalização nítida. A foto restaurada é cinza: marque “Colorir foto” para cores naturais.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Altere as opções depois de restaurar: a foto é atualizada na hora e Desfazer volta cada etapa.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Ainda não baixada</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Usar esta imagem como novo fundo</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Aplicar e salvar</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>Salvar a foto aplica o novo plano de fundo.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Tamanho da borracha:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Tamanho do pincel:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Mostrar o guia de remoção de fundo</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Selecione o objeto</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Ajuste as bordas</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Remova o fundo</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Trocar de aba redefinirá a seleção atual.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>A segmentação automática não encontrou objetos.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Colar a imagem descartará todas as alterações.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Sair da aba descartará todas as alterações.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Colar a imagem fará a seleção ser perdida.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Sair da aba fará a seleção ser perdida.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Usar uma cor personalizada como novo fundo: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Instruções detalhadas</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Voltar à etapa anterior</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>Sobre a seleção automática</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>Usar a imagem escolhida como novo fundo</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>Mover e redimensionar o recorte</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Laço magnético</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Etapa 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Selecione o objeto</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Etapa 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Ajuste as bordas</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Etapa 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Substitua o fundo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Pincel. Use %1 para marcar o objeto&lt;br/&gt;em primeiro plano que deseja manter e %2&lt;br/&gt;para marcar as áreas do fundo.&lt;/P&gt;											&lt;P&gt;B. Laço. Use %3 para contornar o objeto e&lt;br/&gt;%4 para contornar as áreas do fundo.&lt;/P&gt;											&lt;P&gt;C. Clique em &quot;Próxima etapa&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use o pincel de máscara para corrigir a&lt;br/&gt;área selecionada. %1 adiciona à máscara e %2&lt;br/&gt;subtrai dela.&lt;/PSmall&gt;											&lt;P&gt;B. Se necessário, refine a seleção com o&lt;br/&gt;pincel de refinamento %3.&lt;/P&gt;											&lt;P&gt;C. Clique em &quot;Próxima etapa&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Escolha a cor de fundo ou clique em &quot;Adicionar&lt;br/&gt;imagem&quot;.&lt;/P&gt;											&lt;P&gt;B. Se necessário, suavize e desloque as bordas com&lt;br/&gt;os controles &quot;Desfocar bordas&quot; e &quot;Deslocar bordas&quot;.&lt;/P&gt;											&lt;P&gt;C. Clique em &quot;Aplicar&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Simples</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dupla</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólida</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Selo postal</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Foto instantânea</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Cantos cortados</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Moldura dupla</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Moldura cruzada</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>Deseja aplicar a moldura selecionada?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>A imagem é grande demais para esta moldura.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arredondamento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Largura externa</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>Largura interna</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Cor externa</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>Cor interna</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Altura inferior</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Tamanho do canto</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>Deseja remover a imagem da colagem?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Adicionar foto</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>Deseja aplicar a colagem selecionada?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>Não foi possível colar a imagem</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>A imagem é grande demais para ser colada.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>Não foi possível aplicar a imagem colada anteriormente, por isso a nova imagem não foi adicionada.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>Não foi possível abrir o arquivo escolhido</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;Deseja colar a imagem atual?&lt;/b&gt;&lt;br&gt;A imagem será colada se você sair.</translation>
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
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Celular</translation>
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
        <translation>Redes sociais</translation>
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
        <translation>Redução de ruído automática</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Reduz o ruído da foto automaticamente</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Reduzindo ruído, aguarde…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Exclusão de predefinição</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>Tem certeza de que deseja excluir esta predefinição?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Sala iluminada</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Luz fraca de lâmpada</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Crepúsculo</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Festa</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Cena noturna</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Predefinições principais</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Predefinições do usuário</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>Ainda não há predefinições salvas</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensidade: %1</translation>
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
        <translation>Areia</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Estufa</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Geada</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Luz de lâmpada</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Lilás</translation>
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
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>P&amp;B</translation>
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
        <translation>Ticiano</translation>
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
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Luzes noturnas</translation>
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
        <translation>Corações</translation>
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
        <translation>Água</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>Vinheta 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>Vinheta 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>Vinheta 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>Vinheta 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>Vinheta 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>Vinheta 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>Vinheta 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>Vinheta 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>Vinheta 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>Vinheta 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>Pintura a óleo</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Olho de peixe</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>Detalhes suaves</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Detalhes fortes</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Esboço</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Ácido cinza</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelizar</translation>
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
        <translation>Vazamento de luz 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Vazamento de luz 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Vazamento de luz 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Vazamento de luz 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Vazamento de luz 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Vazamento de luz 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Vazamento de luz 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Fantasia de cores 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Fantasia de cores 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Fantasia de cores 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Fantasia de cores 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Fantasia de cores 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Fantasia de cores 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Fantasia de cores 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Fantasia de cores 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Fantasia de cores 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Fantasia de cores 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>Criativo 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>Criativo 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>Criativo 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>Criativo 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>Criativo 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>Criativo 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>O efeito “%1”</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Colar a imagem descartará todas as suas alterações.&lt;br&gt;Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Sair da aba descartará todas as suas alterações.&lt;br&gt;Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>Grupos de efeitos</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>Todos os efeitos</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Efeitos favoritos</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Efeitos populares</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássicos</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Lentes coloridas</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturas</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vinheta</translation>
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
        <translation>Vazamentos de luz</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Fantasia de cores</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Criativos</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Tamanho do pincel:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Tamanho da borracha:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Tamanho do carimbo:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Colar a imagem fará a seleção ser perdida</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Sair da aba fará a seleção ser perdida</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>Como apagar objetos:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Instruções detalhadas</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>Como apagar objetos</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensidade: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Criar nova predefinição</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Renomear predefinição</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>O tamanho atual da imagem é %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Remover brilhos automaticamente</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Remover automaticamente</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Aguarde enquanto a biblioteca de reconhecimento é baixada</translation>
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
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Aguarde enquanto os rostos são detectados.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>Nenhum rosto foi detectado nesta foto. Tente outra imagem.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>O rosto foi encontrado com sucesso.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Escolha o rosto que deseja retocar.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>O arquivo de recursos baixável está corrompido. Verifique sua conexão com a internet, reinicie o programa e tente novamente</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>Falha no reconhecimento facial. Use o modo manual</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Pincel dedo</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Pincel de aumento</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Pincel de redução</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Ferramentas de remodelagem:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Pele</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Olhos</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Lábios</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Colar a imagem descartará todas as suas alterações de retoque.&lt;br&gt;Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;Deseja salvar as alterações?&lt;/b&gt;&lt;br&gt;Todas as alterações não salvas serão perdidas se você sair.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Tamanho da borracha:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Tamanho do pincel:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Suavidade da borracha:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Suavidade do pincel:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Intensidade:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Intensidade da cor:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Aumentar olhos</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Formato do rosto</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Voltar à lista de retoques</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>Como usar este retoque</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Cor %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>Nivelamento automático</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>Horizonte perfeito!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>Nenhum horizonte encontrado!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alinhamento:</translation>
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
        <translation>Selecionar</translation>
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
        <translation>Usadas recentemente</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populares</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outras</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Clique duas vezes para editar</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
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
        <translation>Girar texto com as letras</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Inclinar</translation>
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
        <translation>Perspectiva do texto</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Ângulo das letras</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Inclinação horizontal</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Inclinação vertical</translation>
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
        <translation>Olho de peixe</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WidgetWithTooltipButton</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Fast enhance</source>
        <translation>Aprimoramento rápido</translation>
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
        <translation>Quadro</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>Sua imagem será salva com fundo branco, pois o formato %1 não suporta transparência. Para manter as áreas transparentes da imagem, salve-a em um dos seguintes formatos: %2.</translation>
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
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>Devido à limitação de memória, a imagem foi redimensionada para o processamento</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>O arquivo está danificado; parte da imagem não pôde ser lida.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Projeto de foto da Zantro (%1)</translation>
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
        <translation>Iniciar apresentação de slides</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Mover imagem</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Clique e arraste segurando &lt;b&gt;Espaço&lt;/b&gt;+%1, pressione %2 duas vezes ou use a ferramenta &lt;b&gt;Mão&lt;/b&gt; %3 para mover a imagem ampliada.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;Deseja salvar as alterações?&lt;/b&gt;&lt;br&gt;Todas as alterações não salvas serão perdidas.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Movendo arquivos...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>Não foi possível mover a pasta temporária</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>Não foi possível mover a pasta temporária, os arquivos estão no mesmo local</translation>
    </message>
</context>
</TS>
