<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>ディテール</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>色かぶり補正</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>すべての調整スライダーをリセットします。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Create new album</source>
        <translation>新しいアルバムを作成</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>公開範囲:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>アルバム名:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>アルバム名を入力</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>アルバムのメッセージ:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>メッセージを入力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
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
        <translation>App Store でアプリを評価してください</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;アプリケーションを再起動します。&lt;/b&gt;&lt;br&gt;続行しますか？</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>ディープ</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>写真を自動補正</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>自動補正</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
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
        <translation>写真の復元</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>写真をカラー化</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>写真を補正</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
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
        <translation>戻る</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>BrushWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>初めてですか？</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>素晴らしいデモ写真を試してみましょう！</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>最後に編集したファイル:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>画像を編集</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>マジック補正</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>写真を削除</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>コラージュのプリセット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>角の丸み:</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>スウォッチ</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>ピッカー</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>現在の色</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>色を選択</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>おめでとうございます！</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>ツアーが完了しました。さっそく始めましょう</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多角形なげなわ</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>なげなわ</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>画像の設定</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>角の半径:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>太さ:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>輪郭の色</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>影の色:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>影の角度:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>ぼかし半径:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>影の色</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>縦横を入れ替え</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>機能の説明</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>アニメーションの説明</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>ツアーをスキップ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>了解しました！</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>自動ノイズ除去</translation>
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation>復元プラグインをダウンロード</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>復元プラグインをダウンロードしています</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>水平ツールを使うと画像を簡単にまっすぐにできます。画像上でクリックしてドラッグし、水平または垂直にしたい線をなぞってください。ガイドに合わせて画像が自動的に回転され、切り抜かれます。</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;複製元のポイントを指定してください！&lt;/b&gt;&lt;br&gt;%1 キーを押しながら、複製したい領域を左クリックします。次に %1 キーを離し、消去したい領域をなぞってください。</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>%1 キーを押しながら、複製したい領域を左クリックします。次に %1 キーを離し、消去したい領域をなぞってください。</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>自動選択ツールを使うと、ワンクリックで似た色の領域を選択できます。ワンクリックで選択される色の範囲は許容値で調整します。</translation>
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation>プリセット名を変更</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>新しいプリセットを追加</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>エフェクトをお気に入りに追加</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>エフェクトを適用</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>エフェクトをキャンセル</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>ランダムな効果</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;前景ブラシ&lt;/b&gt;&lt;br&gt;
前景ブラシで前景の領域やオブジェクトをマークします。選択内容に基づいて、前景と背景の境界が自動的に検出されます。</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>ブラシ (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;背景ブラシ&lt;/b&gt;&lt;br&gt;
背景ブラシで削除したい背景の領域をマークします。黄色の境界線の外側はすべて消去されます。</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>ブラシ (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>輪郭を滑らかに:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;選択範囲の消しゴム&lt;/b&gt;&lt;br&gt;
前景または背景の選択範囲の一部を消去します。</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>なげなわ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;なげなわ (+)&lt;/b&gt;&lt;br&gt;
なげなわを使用します。</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>なげなわ (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;なげなわ (-)&lt;/b&gt;&lt;br&gt;
なげなわ (-) を使用します</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>なげなわ (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>すべての選択範囲を解除</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>選択範囲をリセット</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>エッジを調整</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>マスクブラシ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;前景マスク&lt;/b&gt;&lt;br&gt;
前景ブラシで前景の領域やオブジェクトをマークします。選択内容に基づいて、前景と背景の境界が自動的に検出されます。</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>マスク (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;背景マスク&lt;/b&gt;&lt;br&gt;
背景ブラシで削除したい背景の領域をマークします。黄色の境界線の外側はすべて消去されます。</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>マスク (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>ブラシサイズ:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>ブラシの滑らかさ:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>エッジを調整</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>エッジを調整 (マジック)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>背景を削除</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>透明な背景を使用</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>この色を新しい背景に使用: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>カスタムカラーを新しい背景に使用: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>カスタムカラーを新しい背景に使用: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;新しい背景として使う画像ファイルを開きます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>エッジのぼかし:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>エッジのシフト:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>背景になじませる:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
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
        <translation>ブラシの使い方:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>なげなわの使い方:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>エッジ調整の使い方:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>背景削除の使い方:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>選択ツール</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>コピースタンプ</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>色の差:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>ぼかし:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>選択範囲を消去</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>すべての選択範囲を解除</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>選択範囲をリセット</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>ソースの距離</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>選択したオブジェクトの消去を開始します。</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>消去を開始</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>コピースタンプ: %1+クリックでコピー元を指定</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>ファイル情報</translation>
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
        <translation>%1 のファイル情報</translation>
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
        <translation>前へ</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>帯を表示</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>帯の表示/非表示</translation>
    </message>
    <message>
        <source>del</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation>写真の背景を消去・変更する方法</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>わかりました</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>download</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>ランダムな背景</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation>なげなわのパスを閉じるには、カーソルを終点の円に合わせてください</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation>Zantro のソフトウェアをお選びいただきありがとうございます！</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>特別割引を
ご用意しています！</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>今すぐ登録すると、特別オファーやセールの情報を
いち早くお届けします。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>購読はいつでも解除できます。</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>登録すると、Zantro からのマーケティングメールの受信と、プライバシーポリシーに従った Zantro による個人データの使用に同意したことになります。</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>プライバシーポリシーを読む</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> 製品について</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> アップデートを確認…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> 環境設定...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> ショートカット</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> その他の Zantro ソフトウェア</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Zantro Solvari Mac を試す</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> %1 を隠す</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> ほかを隠す</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> 終了</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Zantro Orvanta を入手</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Zantro Orvanta について詳しく</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>プロジェクトを開く...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>最近使ったプロジェクト</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>プロジェクトに名前を付けて保存...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>プロジェクトに名前を付けて保存</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>選択範囲を開く...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>選択範囲を保存...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>その他の Zantro ソフトウェア</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Zantro Solvari を試す</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Zantro Orvanta を入手</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Zantro Orvanta について詳しく</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>Zantro Solvari について</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>ヘルプトピック</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>ビデオレッスン</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>フィードバックを送る</translation>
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
        <translation> 言語</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> テーマ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro ソーシャル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>新しいプリセット</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>名前「%1」は既に存在します。別の名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>OfferDemoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Welcome to Zantro Solvari!</source>
        <translation>Zantro Solvari へようこそ！</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>短いツアーを体験</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>ツアーを開始</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>いいえ、結構です</translation>
    </message>
</context>
<context>
    <name>PipetteWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>180度回転</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>上下反転して90度回転</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>270度回転</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>上下反転して270度回転</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>90度回転</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>昼光</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>蛍光灯</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>タングステン (白熱灯)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>曇天</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>日陰</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>昼光色蛍光灯 (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>昼白色蛍光灯 (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>白色蛍光灯 (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>温白色蛍光灯 (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>標準光源 A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>標準光源 B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>標準光源 C</translation>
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
        <translation>ISO スタジオタングステン</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>その他の光源</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>風景</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ポートレート</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>近景</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>遠景</translation>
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
        <translation>未調整</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>ハード</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>オートブラケット</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>フラッシュなし</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>発光</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>発光、反射光を検出せず</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>発光、反射光を検出</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>あり、発光せず</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>あり、強制発光</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>あり、強制発光、反射光を検出せず</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>あり、強制発光、反射光を検出</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>なし、強制発光</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>なし、発光せず、反射光を検出せず</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>なし、自動</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>あり、自動</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>あり、自動、反射光を検出せず</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>あり、自動、反射光を検出</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>フラッシュ機能なし</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>なし、フラッシュ機能なし</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>あり、赤目軽減</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>あり、赤目軽減、反射光を検出せず</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>あり、赤目軽減、反射光を検出</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>あり、強制発光、赤目軽減</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>あり、強制発光、赤目軽減、反射光を検出せず</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>あり、強制発光、赤目軽減、反射光を検出</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>なし、赤目軽減</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>なし、自動、赤目軽減</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>あり、自動、赤目軽減</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>あり、自動、赤目軽減、反射光を検出せず</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>あり、自動、赤目軽減、反射光を検出</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>カメラメーカー</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>カメラモデル</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>F値</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>フラッシュモード</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>35mm 換算焦点距離</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>撮影シーン</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>被写体距離範囲</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>解像度の単位</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>X 解像度</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y 解像度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>露出モード</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>デジタルズーム</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>不明な形式</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>自動セグメンテーションの説明</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>「次のステップ」をクリック</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>別のサイズ</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>現在のサイズ</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>サイズを指定:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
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
        <translation>美肌</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>しわ</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>しみ・傷</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>テカリ</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>ファンデーション</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>チーク</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>赤目</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>目の拡大</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>目の色</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>アイシャドウ</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>マスカラ</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>眉毛</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>口紅</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>歯のホワイトニング</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>髪の色</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>顔の形</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>形状変更</translation>
    </message>
</context>
<context>
    <name>RetouchSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>レタッチ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation>シミを消す方法</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>しわを消す方法</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>テカリを消す方法</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>目の色を変える方法</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>マスカラを付ける方法</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>形状補正の使い方</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>赤目を補正する方法</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>ブラシサイズを瞳孔より少し大きめに設定します。</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>瞳孔をクリックして赤目を補正します。</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>自動水平補正</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>水平ツール</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>ガイドを引いて画像をまっすぐにします。</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>水平ツールで水平または垂直のガイドを引いてください。</translation>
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
        <translation>写真を保存</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>写真を保存中</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>サイズ: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>選択範囲を反転</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>選択範囲をリセット</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>前面へ</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>最前面へ</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>背面へ</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>最背面へ</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>privacy</source>
        <translation>公開範囲</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>about</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>ここにメッセージを入力</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>ここにハッシュタグを入力</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>フォルダーに保存</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; コントロールパネルで NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; アクセラレーションが無効になっています。Zantro Cantorel で CUDA&amp;#8482; アクセラレーションを有効にするには、NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; コントロールパネルで優先するグラフィックプロセッサとして &lt;b&gt;高パフォーマンス NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; プロセッサ&lt;/b&gt; を選択してください。&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;詳しい手順&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>現在インストールされているグラフィックカードのドライバーは NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; アクセラレーションに対応していません。&lt;br&gt;&lt;br&gt;以前のバージョンの NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; グラフィックカードドライバーをインストールすると、CUDA&amp;#8482; アクセラレーションを有効にできます。インストールパッケージをダウンロードし、メーカーの手順に従ってドライバーをインストールしてください。&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;ドライバーをダウンロード&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>クリックして顔を検出</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation>画像を Facebook にアップロードしました！</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>投稿を開く</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>テキストを入力</translation>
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
        <translation>新しいテキスト領域を作成します。</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>フォントを検索</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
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
        <translation>斜体</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>塗りつぶしの色</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>輪郭の太さ:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>輪郭の色</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>輪郭:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>枠線の色</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>枠線:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>枠線の太さ:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>テキストの位置:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>水平方向に中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>垂直方向に中央揃え</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>テキストのワープ:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>吹き出しを追加</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>吹き出しを追加</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>図形:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>図形の位置:</translation>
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
        <translation>画像からすべてのテキストブロックを削除</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>図形</translation>
    </message>
</context>
<context>
    <name>TiffOptions</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>圧縮</translation>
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
        <translation> インチ</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> cm)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>ホワイトバランス</translation>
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
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>またはトレーニングモードでプログラムを確認</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>デモを試す</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>ビフォー / アフター</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>ビフォー/アフター</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>B キーを長押し</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>ここに画像を
ドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>アップロードするファイルを選択</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>ビフォー</translation>
    </message>
    <message>
        <source>After</source>
        <translation>アフター</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>メールアドレスをクリップボードにコピーしました</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>エラーが発生しました。プログラムは引き続き動作しますが、作業内容を保存してください。</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>正しいメールアドレスを入力してください</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>輝度ノイズ</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>カラーノイズ</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>シグマ</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>シャープ</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>全員</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>友達</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>自分のみ</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ステップ &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; / %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>ここがツールです。各ボタンで下のパネルにそのツールの設定が開きます。ツアーは補正から始まります。</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>写真が自動で補正されました。パネルのスライダーをドラッグして、明るさ、色、ディテールを微調整しましょう。</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>何が変わったか見てみましょう。このボタンで編集後の写真を元の写真と比較できます。</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>元の写真と結果が並んで表示されています。もう一度ボタンを押すと、通常の表示に戻ります。</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>ここで直前の操作を元に戻したりやり直したりできます。すべての変更をリセットして元の写真からやり直すこともできます。</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>拡大してディテールを確認したり、写真全体をウィンドウに合わせたりできます。</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>同じフォルダーの前の写真や次の写真に移動できます。</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>仕上がりに満足したら、ここで写真を保存するか共有しましょう。</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>スライダーを左右にドラッグすると、写真が変化します。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>クリックしてダウンロードを開始</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>%1 をダウンロードしています。お待ちください</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>%1 のダウンロード中に問題が発生しました。
 インターネット接続を確認するか、テクニカルサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1 はインストールされておらず、ダウンロード先のアドレスも設定されていません。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>リソースのダウンロード中に問題が発生しました。
インターネット接続を確認するか、テクニカルサポートにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>改善にご協力ください！</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>プログラムの使用状況に関する匿名データの送信を %1 に許可してください。このデータには個人を特定できる情報は含まれず、ソフトウェアの改善にのみ使用されます。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>%1 をご利用いただきありがとうございます。プログラムを使った感想やご意見をお聞かせください。</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>詳細...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>メールアドレスを送信すると、メールによる情報の受信と、Zantro のプライバシーポリシーに従った個人データの処理に同意したことになります。</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>プログラムの問題を報告するには、テクニカルサポート (%1) にお問い合わせください</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>メールアドレスが正しくありません</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>コメントを入力してください。</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>メールアドレスをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>メッセージを送信できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>探す</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>前の画像</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>次の画像</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>ヘルプトピック</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>ホットキーグループを既定に戻す</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>選択したホットキーは既に使用されています。別のキーを選んでください。</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>ファイル操作</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシサイズ</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>画像操作</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>前の画像</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>次の画像</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>ブラシを大きく</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>ブラシを小さく</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>並べて比較</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>貼り付けを確定</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>貼り付けを破棄</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>選択範囲を削除</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>消去を開始</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>選択をリセット</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>移動 (押したまま)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>現在のツールのヒント</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>ヒントを表示</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>この機能には%1のモデルが必要ですが、インストールされていません。インストールするには、そのパックをプログラムのフォルダーにコピーしてください。</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>この機能には%1のモデルが必要ですが、インストールされていません。インストールするには、それらのパックをプログラムのフォルダーにコピーしてください。</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>自動補正</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>画質評価</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>HDRライティング</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>かすみ検出</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>水平線検出</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>写真修復</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>カラー化</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>水平補正</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>自動選択</translation>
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
        <translation>ダブルクリックで編集</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>キーを押してください</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>指定したホットキーを登録できませんでした。別のキーを選んでください。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>更新を確認できません: 更新サーバーが設定されていません。</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>現在、更新を確認できません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>%1 を友人に勧めたいと思う度合いを評価してください。</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>勧めない</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>勧める</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>評価の理由をお書きください。プログラムの気に入った点は？ 足りない点は？</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>保存先ファイルを選択</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>このフォルダーに保存する権限がありません。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>スポイト</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>一時フォルダーのパス</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>アップデートを自動的に確認する</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>バックグラウンドでアップデートをダウンロードする</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>プログラムの動作に関する匿名データを Zantro に送信する</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>テクニカルサポート用に詳細ログを保存する</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>前回のセッションを保存する</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>詳細...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>一時フォルダーのパスが無効です</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>消去しています。お待ちください…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>写真を処理しています。お待ちください…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>既存のファイルを上書きしますか？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>既存のファイルを上書きしますか？</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>メタデータは特別なデータで、
 さまざまな情報を保存しています。カメラの
 詳細から GPS 情報、撮影日時
 などが含まれます。</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>フォルダーで開く</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>GPS データを削除</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;すべての&lt;a href=&quot;#&quot;&gt;メタデータ&lt;/a&gt;を削除&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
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
        <translation>なし</translation>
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
        <translation>認証エラー。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>アルバム一覧を取得できません</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>アルバム一覧を取得する権限がありません</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>アルバムを作成する権限がありません</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>アルバムを作成できません</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>一時ファイルを作成できません</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>共有用のファイルを保存できません</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>アップロードする権限がありません</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>アップロードエラー</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>フォルダー %1 に保存</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>全員</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>友達</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>自分のみ</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>フィードに共有</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>再ログイン</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>競合しているホットキーがあります。リセットしますか？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>ホットキーエディター</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>認証エラー。もう一度お試しください。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>ログインしていません</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;ログイン中のアカウント:&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>ログアウトしますか？</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>ログアウトしてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>フォルダーにファイルを保存できません</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>波</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>円</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>魚眼</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>なげなわ</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多角形なげなわ</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>その他の選択肢</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>レタッチ</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>オブジェクト除去</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>背景除去</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>border</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>自動修復</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>コピー＆ペースト</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>コラージュ</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>元に
戻す</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>やり
直し</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>HDR ライティング</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>選択ツール</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;選択ツール&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;選択ツールの説明。&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>スライダーの名前をダブルクリックすると元に戻ります。</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>画像を貼り付けると選択範囲が失われます。</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>タブを移動すると選択範囲が失われます。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシのサイズ</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>ブラシのスムーズ</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>ブラシの不透明度</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>ブラシ選択</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>なげなわのスムーズ</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>なげなわの不透明度</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>なげなわ</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>多角形のスムーズ</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>多角形の不透明度</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多角形なげなわ</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>自動選択のサイズ</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>自動選択のスムーズ</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>自動選択の不透明度</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>自動選択の感度</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>自動選択ツール</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>長方形の角の丸み</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>長方形のスムーズ</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>長方形の不透明度</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>長方形選択</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>消しゴムのサイズ</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>消しゴムのスムーズ</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>消しゴムの不透明度</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>選択範囲消しゴム</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;ホワイトバランス&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;スポイトのアイコンをクリックします。写真の中で白、または白に最も近い部分を見つけてクリックすると、ホワイトバランスが自動的に調整されます。&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;写真を復元する方法:&lt;/P&gt;											&lt;P&gt;%1 画像がグレースケールになります。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>画像が大きすぎます。%1 × %2 に縮小しますか?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>ダウンロード中に問題が発生しました。
 インターネット接続を確認するか、テクニカルサポートにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>古い写真は鮮明なスキャンから復元すると最もきれいに仕上がります。復元した写真は白黒です。自然な色にするには「写真をカラー化」をオンにしてください。</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>復元後もオプションを変更できます。写真はすぐに更新され、元に戻すで一つずつ戻せます。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>未ダウンロード</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>この画像を新しい背景にする</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>適用して保存</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>写真を保存すると、新しい背景が適用されます。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>消去サイズ:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>ブラシサイズ:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>背景削除のガイドを表示</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. オブジェクトを選択</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. エッジを調整</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. 背景を削除</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>タブを切り替えると、現在の選択範囲がリセットされます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>自動セグメンテーションでオブジェクトが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>画像を貼り付けると、すべての変更が破棄されます。</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>タブを移動すると、すべての変更が破棄されます。</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>画像を貼り付けると選択範囲が失われます。</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>タブを移動すると選択範囲が失われます。</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>カスタムカラーを新しい背景に使用: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>詳しい説明</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>前の手順に戻る</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>自動選択について</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>選んだ画像を新しい背景にする</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>切り抜きを移動・拡大縮小</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>マグネット投げ縄</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>ステップ 1</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>オブジェクトを選択</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>ステップ 2</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>エッジを調整</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>ステップ 3</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>背景を置き換え</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. ブラシ: %1 で残したい前景の&lt;br/&gt;オブジェクトを、%2 で背景の領域を&lt;br/&gt;マークします。&lt;/P&gt;											&lt;P&gt;B. なげなわ: %3 でオブジェクトを囲み、&lt;br/&gt;%4 で背景の領域を囲みます。&lt;/P&gt;											&lt;P&gt;C. 「次のステップ」をクリックします。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. マスクブラシで選択範囲を&lt;br/&gt;修正します。%1 でマスクに追加し、%2 で&lt;br/&gt;マスクから削除します。&lt;/PSmall&gt;											&lt;P&gt;B. 必要に応じて %3 調整ブラシで&lt;br/&gt;選択範囲を調整します。&lt;/P&gt;											&lt;P&gt;C. 「次のステップ」をクリックします。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. 背景色を選ぶか、「画像を&lt;br/&gt;追加」をクリックします。&lt;/P&gt;											&lt;P&gt;B. 必要に応じて「エッジのぼかし」と&lt;br/&gt;「エッジのシフト」スライダーでエッジを調整します。&lt;/P&gt;											&lt;P&gt;C. 「適用」をクリックします。&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>シンプル</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>二重</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>ベタ</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>切手</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>インスタント写真</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>角落とし</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>二重フレーム</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>クロスフレーム</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>選択した枠を適用しますか？</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>この枠には画像が大きすぎます。</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>丸み</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>外側の幅</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>内側の幅</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>外側の色</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>内側の色</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>下部の高さ</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>角のサイズ</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>コラージュから写真を削除しますか？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>写真を追加</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>選択したコラージュを適用しますか？</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>画像を貼り付けられません</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>画像が大きすぎるため貼り付けられません。</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>前に貼り付けた画像を適用できなかったため、新しい画像は追加されませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>選択したファイルを開けません</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;現在の画像を貼り付けますか？&lt;/b&gt;&lt;br&gt;移動すると画像が貼り付けられます。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>スマートフォン</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>SNS</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>タブレット</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget</name>
    <message>
        <source>AutoDenoise</source>
        <translation>自動ノイズ除去</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>自動ノイズ除去のヒント</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>ノイズを除去しています。お待ちください…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>プリセットの削除</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>このプリセットを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>明るい室内</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>薄暗いランプの光</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>夕暮れ</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>パーティー</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>コンサート</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>夜景</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>メインプリセット</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>ユーザープリセット</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>保存されたプリセットはまだありません</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>強度: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>シェイプマスク</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>ペール</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>サンディ</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>温室</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>パステル</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>ランプの灯</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>ライラック</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>ミント</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>クリスタル</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>トワイライト</translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation>アスファルト</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>ノワール</translation>
    </message>
    <message>
        <source>Dramatic</source>
        <translation>ドラマチック</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>ノスタルジック</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>ロモ</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>B&amp;W</translation>
    </message>
    <message>
        <source>Monet</source>
        <translation>モネ</translation>
    </message>
    <message>
        <source>Renoir</source>
        <translation>ルノワール</translation>
    </message>
    <message>
        <source>Degas</source>
        <translation>ドガ</translation>
    </message>
    <message>
        <source>Cézanne</source>
        <translation>セザンヌ</translation>
    </message>
    <message>
        <source>Matisse</source>
        <translation>マティス</translation>
    </message>
    <message>
        <source>Gauguin</source>
        <translation>ゴーギャン</translation>
    </message>
    <message>
        <source>Seurat</source>
        <translation>スーラ</translation>
    </message>
    <message>
        <source>Pissarro</source>
        <translation>ピサロ</translation>
    </message>
    <message>
        <source>Sisley</source>
        <translation>シスレー</translation>
    </message>
    <message>
        <source>Manet</source>
        <translation>マネ</translation>
    </message>
    <message>
        <source>Turner</source>
        <translation>ターナー</translation>
    </message>
    <message>
        <source>Constable</source>
        <translation>コンスタブル</translation>
    </message>
    <message>
        <source>Vermeer</source>
        <translation>フェルメール</translation>
    </message>
    <message>
        <source>Rembrandt</source>
        <translation>レンブラント</translation>
    </message>
    <message>
        <source>Rubens</source>
        <translation>ルーベンス</translation>
    </message>
    <message>
        <source>Titian</source>
        <translation>ティツィアーノ</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>ラファエロ</translation>
    </message>
    <message>
        <source>Botticelli</source>
        <translation>ボッティチェリ</translation>
    </message>
    <message>
        <source>Caravaggio</source>
        <translation>カラヴァッジョ</translation>
    </message>
    <message>
        <source>Velázquez</source>
        <translation>ベラスケス</translation>
    </message>
    <message>
        <source>Goya</source>
        <translation>ゴヤ</translation>
    </message>
    <message>
        <source>El Greco</source>
        <translation>エル・グレコ</translation>
    </message>
    <message>
        <source>Dürer</source>
        <translation>デューラー</translation>
    </message>
    <message>
        <source>Bruegel</source>
        <translation>ブリューゲル</translation>
    </message>
    <message>
        <source>Klimt</source>
        <translation>クリムト</translation>
    </message>
    <message>
        <source>Schiele</source>
        <translation>シーレ</translation>
    </message>
    <message>
        <source>Munch</source>
        <translation>ムンク</translation>
    </message>
    <message>
        <source>Kandinsky</source>
        <translation>カンディンスキー</translation>
    </message>
    <message>
        <source>Klee</source>
        <translation>クレー</translation>
    </message>
    <message>
        <source>Chagall</source>
        <translation>シャガール</translation>
    </message>
    <message>
        <source>Modigliani</source>
        <translation>モディリアーニ</translation>
    </message>
    <message>
        <source>Miró</source>
        <translation>ミロ</translation>
    </message>
    <message>
        <source>Magritte</source>
        <translation>マグリット</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>ホッパー</translation>
    </message>
    <message>
        <source>Whistler</source>
        <translation>ホイッスラー</translation>
    </message>
    <message>
        <source>Sargent</source>
        <translation>サージェント</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>星</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>夜の光</translation>
    </message>
    <message>
        <source>BokehNew</source>
        <translation>ボケ 2</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>ボケ</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>日差し</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>メタル</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>グランジ</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>ダーティ</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>ヴィンテージグランジ</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>ビネット 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>ビネット 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>ビネット 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>ビネット 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>ビネット 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>ビネット 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>ビネット 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>ビネット 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>ビネット 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>ビネット 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>油絵</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>ティルトシフト</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>魚眼</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>ディテール弱</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>ディテール強</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>スケッチ</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>アシッド</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>グレーアシッド</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>ピクセル化</translation>
    </message>
    <message>
        <source>Vintage1</source>
        <translation>ヴィンテージ 1</translation>
    </message>
    <message>
        <source>Vintage2</source>
        <translation>ヴィンテージ 2</translation>
    </message>
    <message>
        <source>Vintage3</source>
        <translation>ヴィンテージ 3</translation>
    </message>
    <message>
        <source>Vintage4</source>
        <translation>ヴィンテージ 4</translation>
    </message>
    <message>
        <source>Vintage5</source>
        <translation>ヴィンテージ 5</translation>
    </message>
    <message>
        <source>Vintage6</source>
        <translation>ヴィンテージ 6</translation>
    </message>
    <message>
        <source>LightLeaks1</source>
        <translation>光漏れ 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>光漏れ 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>光漏れ 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>光漏れ 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>光漏れ 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>光漏れ 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>光漏れ 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>カラーファンタジー 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>カラーファンタジー 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>カラーファンタジー 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>カラーファンタジー 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>カラーファンタジー 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>カラーファンタジー 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>カラーファンタジー 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>カラーファンタジー 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>カラーファンタジー 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>カラーファンタジー 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>クリエイティブ 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>クリエイティブ 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>クリエイティブ 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>クリエイティブ 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>クリエイティブ 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>クリエイティブ 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>エフェクト「%1」</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>画像を貼り付けると、すべての変更が破棄されます。&lt;br&gt;変更を保存しますか？</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>タブを移動すると、すべての変更が破棄されます。&lt;br&gt;変更を保存しますか？</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>エフェクトグループ</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>すべてのエフェクト</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>お気に入りのエフェクト</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>人気のエフェクト</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>カラーグラス</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>ビネット</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>アート</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>ビンテージ</translation>
    </message>
    <message>
        <source>LightLeaks</source>
        <translation>ライトリーク</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>カラーファンタジー</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>クリエイティブ</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>ブラシサイズ:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>消しゴムサイズ:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>スタンプサイズ:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>画像を貼り付けると選択範囲が失われます</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>タブを移動すると選択範囲が失われます</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>オブジェクトを消去する方法:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>詳しい説明</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>オブジェクトを消去する方法</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>強度: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>新しいプリセットを作成</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>プリセット名を変更</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>現在の画像サイズは %1 %3 %2 です</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>テカリを自動で除去</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>自動で除去</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手動モード</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>認識ライブラリをダウンロードしています。お待ちください</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>顔を検出しています。お待ちください。</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>この写真から顔が検出されませんでした。別の写真をお試しください。</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>顔が見つかりました。</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>レタッチする顔を選択してください。</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>ダウンロードしたリソースファイルが破損しています。インターネット接続を確認し、プログラムを再起動してもう一度お試しください</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>顔認識に失敗しました。手動モードをご利用ください</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>指先ブラシ</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>拡大ブラシ</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>縮小ブラシ</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>変形ツール:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>肌</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>目</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>唇</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>画像を貼り付けると、すべてのレタッチの変更が破棄されます。&lt;br&gt;変更を保存しますか？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;変更を保存しますか？&lt;/b&gt;&lt;br&gt;移動すると、保存していない変更はすべて失われます。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>消去サイズ:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>ブラシサイズ:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>消去の柔らかさ:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>ブラシの柔らかさ:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> 強度:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> 色の強度:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>目を大きく</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>顔の形</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>レタッチの一覧に戻る</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>このレタッチの使い方</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>カラー %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>自動水平補正</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>水平です！</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>水平線が見つかりません！</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>配置:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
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
        <translation>最近使用したフォント</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>人気</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>ダブルクリックで編集</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>テキストを回転</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>文字ごとにテキストを回転</translation>
    </message>
    <message>
        <source>w</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>t</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>テキストを傾斜</translation>
    </message>
    <message>
        <source>p</source>
        <translation>遠近</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>テキストの遠近</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>文字の角度</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>水平方向のせん断</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>垂直方向のせん断</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>水平方向の遠近</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>垂直方向の遠近</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>円弧</translation>
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation>魚眼</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WidgetWithTooltipButton</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Fast enhance</source>
        <translation>クイック補正</translation>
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
        <translation>フレーム</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>%1 形式は透明度に対応していないため、画像は白い背景で保存されます。透明部分を保持するには、次のいずれかの形式で保存してください: %2。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>メモリの制限により、処理のために画像サイズを縮小しました</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>ファイルが破損しています。画像の一部を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Zantro フォトプロジェクト (%1)</translation>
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
        <translation>スライドショーを開始</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>画像を移動</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;拡大した画像を移動するには、&lt;b&gt;Space&lt;/b&gt;+%1 を押しながらクリックしてドラッグするか、%2 を2回押すか、&lt;b&gt;手のひら&lt;/b&gt;ツール %3 を使用します。&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;変更を保存しますか？&lt;/b&gt;&lt;br&gt;保存していない変更はすべて失われます。</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>ファイルを移動中...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>一時フォルダーを移動できません</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>一時フォルダーを移動できません。ファイルは元の場所にあります</translation>
    </message>
</context>
</TS>
