<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>Réinitialiser tous les curseurs de réglage.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Create new album</source>
        <translation>Créer un nouvel album</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>Confidentialité&#xa0;:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>Nom de l&apos;album&#xa0;:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>Saisissez le nom de l&apos;album</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>Message de l&apos;album&#xa0;:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>Saisissez le texte du message</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>Angle&#xa0;:</translation>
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
        <translation>Merci d&apos;évaluer notre application sur l&apos;App Store</translation>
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
        <translation>&lt;b&gt;L&apos;application va redémarrer.&lt;/b&gt;&lt;br&gt;Voulez-vous continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>Profond</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>Améliorer la photo automatiquement</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>Amélioration auto</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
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
        <translation>Restaurer une photo</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>Coloriser la photo</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>Améliorer la photo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BrushWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>C&apos;est votre première fois&#xa0;?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Essayez notre superbe photo de démonstration&#xa0;!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>Dernier fichier modifié&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>Amélioration magique</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Supprimer la photo</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>Modèles de collage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espacement&#xa0;:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>Arrondi des coins&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>Nuancier</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Sélecteur</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>Vous avez terminé la visite et pouvez commencer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso polygonal</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>Image des paramètres</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>Rayon d&apos;arrondi&#xa0;:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Épaisseur&#xa0;:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>Couleur de l&apos;ombre&#xa0;:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>Angle de l&apos;ombre&#xa0;:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>Rayon de flou&#xa0;:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>Inverser les proportions</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Verrouiller les proportions</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>Description de la fonction</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>Description de l&apos;animation</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>Passer la visite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Compris !</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>Réduction du bruit auto</translation>
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation>Télécharger le module de restauration</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>Téléchargement du module de restauration</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>Utilisez l&apos;outil Niveau pour redresser facilement vos images. Cliquez et faites glisser sur l&apos;image pour tracer une ligne qui doit être horizontale ou verticale. L&apos;image sera alors automatiquement pivotée et recadrée selon ce repère.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;Veuillez définir un point source pour la duplication&#xa0;!&lt;/b&gt;&lt;br&gt;Maintenez la touche %1 enfoncée et faites un clic gauche sur la zone à dupliquer. Relâchez ensuite la touche %1 et peignez sur la zone à effacer.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>Maintenez la touche %1 enfoncée et faites un clic gauche sur la zone à dupliquer. Relâchez ensuite la touche %1 et peignez sur la zone à effacer.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>L&apos;outil Baguette magique permet de sélectionner en un clic des zones de couleurs similaires. Utilisez la tolérance pour régler la plage de couleurs sélectionnée en un clic.</translation>
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>Ajouter un préréglage</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>Ajouter l&apos;effet aux favoris</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Appliquer l&apos;effet</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>Annuler l&apos;effet</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>Effet aléatoire</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Pinceau premier plan&lt;/b&gt;&lt;br&gt;
Utilisez le pinceau premier plan pour marquer les zones ou objets au premier plan. À partir de votre sélection, l&apos;algorithme détectera la limite entre le premier plan et l&apos;arrière-plan.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>Pinceau (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Pinceau arrière-plan&lt;/b&gt;&lt;br&gt;
Utilisez le pinceau arrière-plan pour marquer les zones d&apos;arrière-plan à supprimer. Tout ce qui se trouve hors de la limite jaune sera effacé.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>Pinceau (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>Lisser les contours&#xa0;:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;Gomme de sélection&lt;/b&gt;&lt;br&gt;
Effacez des parties de la sélection du premier plan ou de l&apos;arrière-plan.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;Lasso plus&lt;/b&gt;&lt;br&gt;
Utilisez le lasso.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>Lasso (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;Lasso moins&lt;/b&gt;&lt;br&gt;
Utilisez le lasso -</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>Lasso (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Désélectionner toutes les zones sélectionnées</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Réinitialiser la sélection</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Ajuster les bords</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>Pinceau de masque</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;Masque premier plan&lt;/b&gt;&lt;br&gt;
Utilisez le pinceau premier plan pour marquer les zones ou objets au premier plan. À partir de votre sélection, l&apos;algorithme détectera la limite entre le premier plan et l&apos;arrière-plan.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>Masque (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;Masque arrière-plan&lt;/b&gt;&lt;br&gt;
Utilisez le pinceau arrière-plan pour marquer les zones d&apos;arrière-plan à supprimer. Tout ce qui se trouve hors de la limite jaune sera effacé.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>Masque (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Taille du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>Lissage du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>Affiner les bords</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>Affiner les bords (magique)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Supprimer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>Utiliser un fond transparent</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>Utiliser cette couleur comme nouveau fond&#xa0;: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>Utiliser une couleur personnalisée comme nouveau fond&#xa0;: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>Utiliser une couleur personnalisée comme nouveau fond&#xa0;: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ouvrez un fichier image à utiliser comme nouveau fond.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>Flouter les bords&#xa0;:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>Décaler les bords&#xa0;:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>Adapter à l&apos;arrière-plan&#xa0;:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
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
        <translation>Comment utiliser le pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>Comment utiliser le lasso&#xa0;:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>Comment utiliser l&apos;affinage des bords&#xa0;:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>Comment utiliser la suppression de l&apos;arrière-plan&#xa0;:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>Outils de sélection</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Baguette</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Tampon de duplication</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>Écart de couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>Flou&#xa0;:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>Désélectionner toutes les zones sélectionnées</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Réinitialiser la sélection</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>Distance de la source</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>Lancer la suppression des objets sélectionnés.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>Lancer l&apos;effacement</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>Tampon de duplication : %1+clic définit la source</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>Informations sur le fichier</translation>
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
        <translation>Informations sur %1</translation>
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
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>Afficher le bandeau</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>Afficher ou masquer le bandeau</translation>
    </message>
    <message>
        <source>del</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Légende</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation>Comment effacer et remplacer l&apos;arrière-plan d&apos;une photo</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>J&apos;ai compris</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>Fond aléatoire</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation>Pour fermer le tracé du lasso, amenez le curseur sur le cercle de fin</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation>Merci d&apos;avoir choisi les logiciels Zantro&#xa0;!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Nous avons des remises
spéciales pour vous&#xa0;!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>Inscrivez-vous maintenant pour être parmi les premiers informés
de nos offres spéciales et promotions.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>Vous pouvez vous désabonner à tout moment.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>En vous inscrivant, vous acceptez de recevoir nos e-mails marketing et que Zantro utilise vos données personnelles conformément à notre politique de confidentialité.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>Lire la politique de confidentialité</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> À propos du produit</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Préférences...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> Raccourcis</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> Plus de logiciels Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Essayer Zantro Solvari Mac</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> Masquer %1</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Masquer les autres</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Quitter</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Obtenir Zantro Orvanta</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> En savoir plus sur Zantro Orvanta</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Projets récents</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>Ouvrir une sélection...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>Enregistrer la sélection...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informations sur le fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>Plus de logiciels Zantro</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Essayer Zantro Solvari</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Obtenir Zantro Orvanta</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>En savoir plus sur Zantro Orvanta</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>À propos de Zantro Solvari</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>Leçons vidéo</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contacter le support</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Laisser un commentaire</translation>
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
        <translation> Langue</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Thème</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro sur les réseaux sociaux</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>Nouveau préréglage</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>Le nom « %1 » existe déjà, choisissez-en un autre.</translation>
    </message>
</context>
<context>
    <name>OfferDemoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Welcome to Zantro Solvari!</source>
        <translation>Bienvenue dans Zantro Solvari !</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>Suivez une courte visite guidée</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Commencer la visite</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Non merci</translation>
    </message>
</context>
<context>
    <name>PipetteWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>R:%1</source>
        <translation>R:%1</translation>
    </message>
    <message>
        <source>G:%1</source>
        <translation>V:%1</translation>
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
        <translation>Formulaire</translation>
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
        <translation>Retournée horizontalement</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>Pivotée de 180 degrés</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Retournée verticalement</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Retournée verticalement et pivotée de 90 degrés</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>Pivotée de 270 degrés</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Retournée verticalement et pivotée de 270 degrés</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>Pivotée de 90 degrés</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>Tungstène (lumière incandescente)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Beau temps</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Temps nuageux</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>Fluorescent lumière du jour (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>Fluorescent blanc jour (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>Fluorescent blanc froid (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>Fluorescent blanc (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Lumière standard A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Lumière standard B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Lumière standard C</translation>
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
        <translation>Tungstène studio ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Autre source de lumière</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Scène de nuit</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vue rapprochée</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Vue éloignée</translation>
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
        <translation>Non calibré</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Bracketing auto</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Pas de flash</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Déclenché</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>Déclenché, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>Déclenché, retour de lumière détecté</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Oui, non déclenché</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Oui, forcé</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Oui, forcé, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Oui, forcé, retour de lumière détecté</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>Non, forcé</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>Non, non déclenché, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>Non, auto</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Oui, auto</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Oui, auto, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Oui, auto, retour de lumière détecté</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Pas de fonction flash</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>Non, pas de fonction flash</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Oui, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Oui, réduction des yeux rouges, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Oui, réduction des yeux rouges, retour de lumière détecté</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Oui, forcé, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Oui, forcé, réduction des yeux rouges, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Oui, forcé, réduction des yeux rouges, retour de lumière détecté</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>Non, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>Non, auto, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Oui, auto, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Oui, auto, réduction des yeux rouges, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Oui, auto, réduction des yeux rouges, retour de lumière détecté</translation>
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
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Fabricant de l&apos;appareil</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>Ouverture (f)</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Mode flash</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distance focale</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>Focale équivalente 35 mm</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Type de scène</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Distance du sujet</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Unité de résolution</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>Résolution X</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Résolution Y</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Mode d&apos;exposition</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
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
        <translation>Format inconnu</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>Description de l&apos;autosegmentation</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>Cliquez sur &quot;Étape suivante</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>Autre taille</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>Taille actuelle</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>Définir la taille&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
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
        <translation>Lissage de la peau</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>Rides</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>Imperfections</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Fond de teint</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>Blush</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>Agrandissement des yeux</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>Fard à paupières</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>Mascara</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Sourcils</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>Rouge à lèvres</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>Blanchiment des dents</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>Couleur des cheveux</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>Forme du visage</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>Remodeler</translation>
    </message>
</context>
<context>
    <name>RetouchSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation>Comment supprimer les imperfections</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>Comment supprimer les rides</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>Comment supprimer les reflets</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>Comment changer la couleur des yeux</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>Comment ajouter du mascara</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>Comment utiliser le remodelage</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>Comment supprimer l&apos;effet yeux rouges</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>Réglez la taille du pinceau légèrement au-dessus de celle de la pupille.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>Cliquez sur la pupille pour supprimer l&apos;effet yeux rouges.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>Retournement vertical</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>Retournement horizontal</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle&#xa0;:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>Redressement auto</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>Outil Niveau</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>Tracez un repère pour redresser l&apos;image.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>Utilisez l&apos;outil Niveau pour tracer un repère horizontal ou vertical.</translation>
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
        <translation>Enregistrer la photo</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>Enregistrement de la photo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille&#xa0;: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>Réinitialiser la sélection</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>Mettre en arrière-plan</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Séparer</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>Écrivez votre message ici</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>Écrivez vos hashtags ici</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>Enregistrer dans le dossier</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>L&apos;accélération NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; a été désactivée dans le Panneau de configuration NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;. Pour activer l&apos;accélération CUDA&amp;#8482; pour Zantro Cantorel, sélectionnez &lt;b&gt;Processeur NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; hautes performances&lt;/b&gt; comme processeur graphique préféré dans le Panneau de configuration NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt;.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Instructions détaillées&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>Malheureusement, le pilote de carte graphique actuellement installé ne prend pas en charge l&apos;accélération NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482;.&lt;br&gt;&lt;br&gt;Vous pouvez installer une version antérieure du pilote de carte graphique NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; pour activer l&apos;accélération CUDA&amp;#8482;. Pour cela, téléchargez simplement le package d&apos;installation et suivez les instructions du fabricant pour installer le pilote.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Télécharger le pilote&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>Cliquez pour détecter les visages</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation>L&apos;image a bien été publiée sur Facebook&#xa0;!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>Ouvrir la publication</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Saisissez le texte</translation>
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
        <translation>Créer une nouvelle zone de texte.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>Rechercher des polices</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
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
        <translation>Italique</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>Épaisseur du contour&#xa0;:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contour&#xa0;:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond&#xa0;:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Bordure&#xa0;:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>Épaisseur de la bordure&#xa0;:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>Position du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>Déformation du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>Ajouter une bulle</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>Ajouter une bulle</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Forme&#xa0;:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>Position de la forme&#xa0;:</translation>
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
        <translation>Supprimer tous les blocs de texte de l&apos;image</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Forme</translation>
    </message>
</context>
<context>
    <name>TiffOptions</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation> po</translation>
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
        <translation>pourcentage</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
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
        <translation>pourcentage</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balance des blancs</translation>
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
        <translation>Informations sur le fichier</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>Ou découvrez le programme en mode didacticiel</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>Essayer la démo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Avant / Après</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>avant/après</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>maintenir B</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Glissez-déposez
votre image ici</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Choisissez un fichier à importer</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>L&apos;adresse e-mail a été copiée dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>Une erreur est survenue. Le programme continue&#xa0;; veuillez enregistrer votre travail.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>Bruit de luminance</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>Bruit de couleur</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>Visible par tous</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Visible par les amis</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Visible par moi uniquement</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Étape &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; sur %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>Voici les outils. Chaque bouton ouvre les réglages de son outil dans le panneau ci-dessous ; la visite commence par les ajustements.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>La photo vient d&apos;être améliorée automatiquement. Faites glisser les curseurs du panneau pour affiner la lumière, la couleur et les détails.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>Envie de voir ce qui a changé ? Ce bouton compare la photo retouchée à l&apos;original.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>Voici l&apos;original et le résultat côte à côte. Cliquez à nouveau sur le bouton pour revenir à la vue simple.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>Annulez ou rétablissez ici vos dernières actions, ou réinitialisez toutes les modifications pour repartir de l&apos;original.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>Zoomez pour examiner les détails, ou ajustez la photo entière à la fenêtre.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>Passez à la photo précédente ou suivante du même dossier.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>Satisfait du résultat ? Enregistrez la photo ici, ou partagez-la.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>Faites glisser un curseur vers la gauche ou la droite et regardez la photo changer.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>Cliquez pour lancer le téléchargement</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>Veuillez patienter, téléchargement de %1 en cours</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>Un problème est survenu lors du téléchargement de %1, 
 veuillez vérifier votre connexion Internet ou contacter notre support technique.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 n&apos;est pas installé et aucune adresse de téléchargement n&apos;est configurée.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>Un problème est survenu lors du téléchargement de la ressource,
veuillez vérifier votre connexion Internet ou contacter notre support technique.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>Aidez-nous à nous améliorer&#xa0;!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>Autorisez %1 à nous envoyer des données anonymes sur votre utilisation du programme. Ces données ne contiennent aucune information personnelle identifiable et servent uniquement à améliorer nos logiciels.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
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
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>Merci d&apos;utiliser %1 Partagez avec nous vos impressions et remarques sur le programme.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>En savoir plus...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>En indiquant votre adresse e-mail, vous acceptez de recevoir nos informations par e-mail et le traitement de vos données personnelles conformément à la politique de confidentialité de Zantro.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>Pour signaler un problème avec le programme, contactez le support technique à %1</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>L&apos;e-mail ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>L&apos;adresse e-mail n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>Le commentaire ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>L&apos;adresse e-mail a été copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>Le message n&apos;a pas pu être envoyé. Vérifiez la connexion Internet et réessayez.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>Afficher dans l&apos;explorateur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Image suivante</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>Réinitialiser les raccourcis de ce groupe</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>Ce raccourci est déjà utilisé. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>Actions sur les fichiers</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>Actions sur l&apos;image</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>Agrandir le pinceau</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>Réduire le pinceau</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>Comparer côte à côte</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>Afficher l&apos;original</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>Valider le collage</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>Annuler le collage</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>Lancer l&apos;effacement</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>Réinitialiser la sélection</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>Déplacer (maintenir)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>Astuce pour l&apos;outil actuel</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>Afficher l&apos;astuce</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>Cette fonction nécessite le modèle pour %1, qui n&apos;est pas installé. Pour l&apos;installer, copiez son paquet dans le dossier du programme.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>Cette fonction nécessite les modèles pour %1, qui ne sont pas installés. Pour les installer, copiez leurs paquets dans le dossier du programme.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>ajustement automatique</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>qualité d&apos;image</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>éclairage HDR</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>détection de brume</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>détection de l&apos;horizon</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>restauration de photos</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>colorisation</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>mise à niveau</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>sélection automatique</translation>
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
        <translation>Double-cliquez pour modifier</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>Appuyez sur la touche souhaitée</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>Impossible d&apos;enregistrer ce raccourci. Veuillez en choisir un autre.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>nom de fichier</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>Impossible de rechercher des mises à jour : aucun serveur de mise à jour n&apos;est configuré.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>Impossible de rechercher des mises à jour pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>Dans quelle mesure recommanderiez-vous %1 à vos amis&#xa0;?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>Je ne recommande pas</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Je recommande</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>Veuillez commenter votre note. Qu&apos;aimez-vous dans le programme&#xa0;? Ou que lui manque-t-il&#xa0;?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>Choisir le fichier de destination</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;enregistrer dans ce dossier.</translation>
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
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>Chemin du dossier temporaire</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>Télécharger les mises à jour en arrière-plan</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>Envoyer à Zantro des données anonymes sur le fonctionnement du programme</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>Enregistrer des journaux détaillés pour le support technique</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>Enregistrer la dernière session</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>En savoir plus...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>Chemin du dossier temporaire non valide</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>Effacement en cours, veuillez patienter…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>Traitement de la photo, veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Remplacer le fichier existant&#xa0;?</translation>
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
        <translation>Remplacer le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>Les métadonnées sont des données spéciales qui
 stockent diverses informations&#xa0;: des détails de 
 votre appareil aux données GPS, en passant par la date
 et l&apos;heure de la prise de vue, etc.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>Ouvrir dans le dossier</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Supprimer les données GPS</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Supprimer toutes les &lt;a href=&quot;#&quot;&gt;métadonnées&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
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
        <translation>Aucune</translation>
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
        <translation>Erreur d&apos;authentification. Réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>Impossible d&apos;obtenir la liste des albums</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>Autorisations insuffisantes pour obtenir la liste des albums</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>Autorisations insuffisantes pour créer un album</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>Impossible de créer l&apos;album</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>Impossible de créer le fichier temporaire</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>Impossible d&apos;enregistrer le fichier à partager</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>Autorisations insuffisantes pour l&apos;envoi</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>Erreur d&apos;envoi</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>Enregistrer dans le dossier %1</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>Visible par tous</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>Visible par les amis</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>Visible par moi uniquement</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>Publier dans le fil</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>se reconnecter</translation>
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
        <translation>Certains raccourcis sont en conflit. Voulez-vous les réinitialiser&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>Éditeur de raccourcis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>Erreur d&apos;authentification. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>Vous n&apos;êtes pas connecté</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;Vous êtes connecté en tant que&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>Déconnexion&#xa0;: êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>Voulez-vous vraiment vous déconnecter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>Impossible d&apos;enregistrer le fichier dans le dossier</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso polygonal</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>Autres choix</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>Supprimer des objets</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>Supprimer l’arrière-plan</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Cadres</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>Débruiter</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>Restauration auto</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>Copier-coller</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>Redimensionner</translation>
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
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>Annuler les 
modifications</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>Rétablir les modifications</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>Rétablir les 
modifications</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>Réglage automatique</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>Éclairage HDR</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>Outils de sélection</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Outils de sélection&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description des outils de sélection.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>Double-cliquez sur le nom d&apos;un curseur pour le réinitialiser.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Le collage de l&apos;image entraîne la perte de la sélection.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Quitter l&apos;onglet entraîne la perte de la sélection.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>Lissage du pinceau</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>Opacité du pinceau</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>Sélection au pinceau</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>Lissage du lasso</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>Opacité du lasso</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>Lissage du polygone</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>Opacité du polygone</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso polygonal</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>Taille de la baguette</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>Lissage de la baguette</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>Opacité de la baguette</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>Sensibilité de la baguette</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>Sélection à la baguette</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>Coins arrondis du rectangle</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>Lissage du rectangle</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>Opacité du rectangle</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>Sélection rectangulaire</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Taille de la gomme</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>Lissage de la gomme</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>Opacité de la gomme</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>Gomme de sélection</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Balance des blancs&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Cliquez sur l&apos;icône de la pipette. Trouvez sur votre photo une zone blanche ou presque blanche et cliquez dessus. La balance des blancs sera ajustée automatiquement.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;Comment restaurer une photo&#xa0;:&lt;/P&gt;											&lt;P&gt;%1 L&apos;image passera en niveaux de gris.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>L’image est trop grande. La réduire à %1 × %2 ?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>Un problème est survenu lors du téléchargement, 
 veuillez vérifier votre connexion Internet ou contacter notre support technique.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>Les vieilles photos se restaurent mieux à partir d’un scan net. La photo restaurée est grise : cochez « Coloriser la photo » pour des couleurs naturelles.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>Modifiez les options après la restauration : la photo se met à jour aussitôt, et Annuler revient sur chaque étape.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>Pas encore téléchargée</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>Utiliser cette image comme nouvel arrière-plan</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>Appliquer et enregistrer</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>L&apos;enregistrement de la photo applique le nouvel arrière-plan.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Taille d&apos;effacement&#xa0;:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Taille du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>Afficher le guide de suppression de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. Sélectionnez l&apos;objet</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. Ajustez les bords</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. Supprimez l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>Changer d&apos;onglet réinitialisera la sélection actuelle.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>L&apos;autosegmentation n&apos;a trouvé aucun objet.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>Le collage de l&apos;image annulera toutes les modifications.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>Quitter l&apos;onglet annulera toutes les modifications.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>Le collage de l&apos;image entraîne la perte de la sélection.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>Quitter l&apos;onglet entraîne la perte de la sélection.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>Utiliser une couleur personnalisée comme nouveau fond&#xa0;: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Instructions détaillées</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>Revenir à l&apos;étape précédente</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>À propos de la sélection automatique</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>Utiliser l&apos;image choisie comme nouvel arrière-plan</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>Déplacer et redimensionner le détourage</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>Lasso magnétique</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>Étape 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>Sélectionnez l&apos;objet</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Étape 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>Ajuster les bords</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Étape 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>Remplacez l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Pinceau. Utilisez %1 pour marquer l&apos;objet&lt;br/&gt;au premier plan à conserver et %2 pour marquer&lt;br/&gt;les zones d&apos;arrière-plan.&lt;/P&gt;											&lt;P&gt;B. Lasso. Utilisez %3 pour détourer l&apos;objet et&lt;br/&gt;%4 pour détourer les zones d&apos;arrière-plan.&lt;/P&gt;											&lt;P&gt;C. Cliquez sur &quot;Étape suivante&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Utilisez le pinceau de masque pour corriger la&lt;br/&gt;zone sélectionnée. %1 ajoute au masque, %2&lt;br/&gt;en retire.&lt;/PSmall&gt;											&lt;P&gt;B. Si besoin, affinez la sélection avec le pinceau&lt;br/&gt;d&apos;affinage %3.&lt;/P&gt;											&lt;P&gt;C. Cliquez sur &quot;Étape suivante&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choisissez la couleur de fond ou cliquez sur&lt;br/&gt;&quot;Ajouter une image&quot;.&lt;/P&gt;											&lt;P&gt;B. Si besoin, adoucissez et décalez les bords avec&lt;br/&gt;les curseurs &quot;Flouter les bords&quot; et &quot;Décaler les bords&quot;.&lt;/P&gt;											&lt;P&gt;C. Cliquez sur &quot;Appliquer&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Pleine</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>Timbre-poste</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>Photo instantanée</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>Coins coupés</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>Cadre double</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>Cadre croisé</translation>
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
        <translation>Voulez-vous appliquer le cadre sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>L&apos;image est trop grande pour ce cadre.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>Largeur extérieure</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>Largeur intérieure</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>Couleur extérieure</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>Couleur intérieure</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>Hauteur du bas</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>Taille des coins</translation>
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
        <translation>Voulez-vous retirer l&apos;image du collage&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>Ajouter une photo</translation>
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
        <translation>Voulez-vous appliquer le collage sélectionné&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>Impossible de coller l&apos;image</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>L&apos;image est trop grande pour être collée.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>L&apos;image collée précédemment n&apos;a pas pu être appliquée, la nouvelle image n&apos;a donc pas été ajoutée.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>Impossible d&apos;ouvrir le fichier choisi</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;Voulez-vous coller l&apos;image actuelle&#xa0;?&lt;/b&gt;&lt;br&gt;L&apos;image sera collée si vous quittez.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablette</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget</name>
    <message>
        <source>AutoDenoise</source>
        <translation>Réduction du bruit auto</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>Info-bulle du débruitage auto</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>Débruitage en cours, veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>Suppression du préréglage</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>Voulez-vous vraiment supprimer ce préréglage&#xa0;?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>Pièce éclairée</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Fête</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>Concert</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Scène de nuit</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>Préréglages principaux</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>Préréglages utilisateur</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>Aucun préréglage enregistré pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensité&#xa0;: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>Masque de forme</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>Pâle</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>Serre</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Givre</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>Lumière de lampe</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Lilas</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Menthe</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation>Asphalte</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dramatic</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>Nostalgique</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>N&amp;B</translation>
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
        <translation>Titien</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>Raphaël</translation>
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
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>Lumières de nuit</translation>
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
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>Usé</translation>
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
        <translation>Eau</translation>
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
        <translation>Peinture à l&apos;huile</translation>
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
        <translation>Détails légers</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>Détails forts</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acide</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>Acide gris</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelliser</translation>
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
        <translation>Fuites de lumière 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>Fuites de lumière 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>Fuites de lumière 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>Fuites de lumière 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>Fuites de lumière 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>Fuites de lumière 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>Fuites de lumière 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>Fantaisie de couleurs 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>Fantaisie de couleurs 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>Fantaisie de couleurs 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>Fantaisie de couleurs 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>Fantaisie de couleurs 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>Fantaisie de couleurs 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>Fantaisie de couleurs 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>Fantaisie de couleurs 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>Fantaisie de couleurs 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>Fantaisie de couleurs 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>Créatif 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>Créatif 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>Créatif 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>Créatif 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>Créatif 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>Créatif 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>L'effet « %1 »</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Le collage de l&apos;image annulera toutes vos modifications.&lt;br&gt;Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Quitter l&apos;onglet annulera toutes vos modifications.&lt;br&gt;Voulez-vous enregistrer les modifications&#xa0;?</translation>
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
        <translation>Groupes d&apos;effets</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>Tous les effets</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>Effets favoris</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>Effets populaires</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>Verres colorés</translation>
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
        <translation>Fuites de lumière</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>Fantaisie de couleurs</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Créatif</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>Taille du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>Taille de la gomme&#xa0;:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>Taille du tampon&#xa0;:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>Le collage de l&apos;image entraîne la perte de la sélection</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>Quitter l&apos;onglet entraîne la perte de la sélection</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>Comment effacer des objets&#xa0;:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>Instructions détaillées</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>Comment effacer des objets</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>Intensité&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>Créer un préréglage</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Renommer le préréglage</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>La taille actuelle de l&apos;image est %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>Supprimer les reflets automatiquement</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>Supprimer automatiquement</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>Veuillez patienter pendant le téléchargement de la bibliothèque de reconnaissance</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>Veuillez patienter pendant la détection des visages.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>Aucun visage n&apos;a été détecté sur cette photo. Veuillez essayer une autre image.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>Le visage a bien été détecté.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>Veuillez choisir le visage à retoucher.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>Le fichier de ressources téléchargé est endommagé. Vérifiez votre connexion Internet, redémarrez le programme et réessayez</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>La reconnaissance faciale a échoué. Veuillez utiliser le mode manuel</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>Pinceau doigt</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>Pinceau d&apos;agrandissement</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>Pinceau de réduction</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>Outils de remodelage :</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>Peau</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Yeux</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>Lèvres</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>Le collage de l&apos;image annulera toutes vos retouches.&lt;br&gt;Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;Voulez-vous enregistrer les modifications&#xa0;?&lt;/b&gt;&lt;br&gt;Toutes les modifications non enregistrées seront perdues si vous quittez.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>Taille d&apos;effacement&#xa0;:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>Taille du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>Douceur d&apos;effacement&#xa0;:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>Douceur du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> Intensité&#xa0;:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> Intensité de la couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>Agrandissement des yeux</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>Forme du visage</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>Retour à la liste des retouches</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>Comment utiliser cette retouche</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>Couleur %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>Redressement auto</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>Horizon parfait&#xa0;!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>Aucun horizon trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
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
        <translation>Utilisées récemment</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populaires</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>Double-cliquez pour modifier</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>Faire pivoter le texte</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>Faire pivoter le texte et les lettres</translation>
    </message>
    <message>
        <source>w</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>t</source>
        <translation>Incliner</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>Incliner le texte</translation>
    </message>
    <message>
        <source>p</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>Texte en perspective</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>Angle des lettres</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>Inclinaison horizontale</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>Inclinaison verticale</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>Perspective horizontale</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>Perspective verticale</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>Vague</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Fast enhance</source>
        <translation>Amélioration rapide</translation>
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
        <translation>Cadre</translation>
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
        <translation>Votre image sera enregistrée avec un fond blanc, car le format %1 ne prend pas en charge la transparence. Pour conserver les zones transparentes, enregistrez l&apos;image dans l&apos;un des formats suivants&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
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
        <translation>En raison de la mémoire limitée, l&apos;image a été redimensionnée pour le traitement</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>Le fichier est endommagé&#xa0;; une partie de l&apos;image n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Projet photo Zantro (%1)</translation>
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
        <translation>Lancer le diaporama</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>Déplacer l&apos;image</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Cliquez et faites glisser en maintenant &lt;b&gt;Espace&lt;/b&gt;+%1, appuyez deux fois sur %2 ou utilisez l&apos;outil &lt;b&gt;Main&lt;/b&gt; %3 pour déplacer l&apos;image agrandie.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;b&gt;Voulez-vous enregistrer les modifications&#xa0;?&lt;/b&gt;&lt;br&gt;Toutes les modifications non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>Déplacement des fichiers...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>Impossible de déplacer le dossier temporaire</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>Impossible de déplacer le dossier temporaire, les fichiers sont au même emplacement</translation>
    </message>
</context>
</TS>
