<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AdjustToolsWidget</name>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>하이라이트</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>선명하게</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>디테일</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Reset all adjustment sliders.</source>
        <translation>모든 조정 슬라이더를 재설정합니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>AlbumDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Create new album</source>
        <translation>새 앨범 만들기</translation>
    </message>
    <message>
        <source>Privacy:</source>
        <translation>공개 범위:</translation>
    </message>
    <message>
        <source>Album name:</source>
        <translation>앨범 이름:</translation>
    </message>
    <message>
        <source>Input album name</source>
        <translation>앨범 이름 입력</translation>
    </message>
    <message>
        <source>Album message:</source>
        <translation>앨범 메시지:</translation>
    </message>
    <message>
        <source>Input message text</source>
        <translation>메시지 입력</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
</context>
<context>
    <name>AlertBox</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>AngleSliderWidget</name>
    <message>
        <source>Angle:</source>
        <translation>각도:</translation>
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
        <translation>App Store에서 앱을 평가해 주세요</translation>
    </message>
</context>
<context>
    <name>ApplicationRestarter</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>&lt;b&gt;This will restart the application.&lt;/b&gt;&lt;br&gt;Do you want to continue?</source>
        <translation>&lt;b&gt;애플리케이션이 다시 시작됩니다.&lt;/b&gt;&lt;br&gt;계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AutoEnhanceWidget</name>
    <message>
        <source>deep</source>
        <translation>정밀</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>AutoEnhanceTooltip</source>
        <translation>사진 자동 보정</translation>
    </message>
    <message>
        <source>AutoEnhance</source>
        <translation>자동 보정</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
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
        <translation>사진 복원</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Colorize photo</source>
        <translation>사진 컬러화</translation>
    </message>
    <message>
        <source>Improve photo</source>
        <translation>사진 보정</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>BrushWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
</context>
<context>
    <name>ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>처음이신가요?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>멋진 데모 사진을 사용해 보세요!</translation>
    </message>
    <message>
        <source>Last edited file:</source>
        <translation>마지막으로 편집한 파일:</translation>
    </message>
</context>
<context>
    <name>CollageImageEditWidget</name>
    <message>
        <source>Edit Image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>Magic Enhance</source>
        <translation>매직 보정</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>rotateLeft</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>rotateRight</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>flipVer</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>flipHor</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>사진 삭제</translation>
    </message>
    <message>
        <source>sizeValue</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>CollageToolWidget</name>
    <message>
        <source>Collage Presets</source>
        <translation>콜라주 사전 설정</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>Corner rounding:</source>
        <translation>모서리 둥글기:</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Swatches</source>
        <translation>견본</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>선택기</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>현재 색</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>색 선택</translation>
    </message>
</context>
<context>
    <name>CongratulationsDialog</name>
    <message>
        <source>Congratulations!</source>
        <translation>축하합니다!</translation>
    </message>
    <message>
        <source>You have read the program and are ready to start work</source>
        <translation>둘러보기를 마쳤습니다. 이제 시작해 보세요</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>CopyPasteToolWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>다각형 올가미</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>올가미</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Settings Pixmap</source>
        <translation>이미지 설정</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>불투명도:</translation>
    </message>
    <message>
        <source>Rounding radius:</source>
        <translation>둥글기 반경:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>두께:</translation>
    </message>
    <message>
        <source>Circuit Color</source>
        <translation>윤곽선 색상</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Shadow Color:</source>
        <translation>그림자 색상:</translation>
    </message>
    <message>
        <source>Shadow Angle:</source>
        <translation>그림자 각도:</translation>
    </message>
    <message>
        <source>Blur radius:</source>
        <translation>흐림 반경:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>그림자 색</translation>
    </message>
</context>
<context>
    <name>CropToolsWidget</name>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Invert Proportions</source>
        <translation>가로세로 바꾸기</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>가로세로 비율 고정</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>step number</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Feature description</source>
        <translation>기능 설명</translation>
    </message>
    <message>
        <source>Gif description</source>
        <translation>애니메이션 설명</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Skip demo</source>
        <translation>둘러보기 건너뛰기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>알겠습니다!</translation>
    </message>
</context>
<context>
    <name>DenoiseToolsWidget</name>
    <message>
        <source>Denoise</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <source>autoDenoise</source>
        <translation>자동 노이즈 제거</translation>
    </message>
</context>
<context>
    <name>DownloadableStackedWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Download Recovery Plugin</source>
        <translation>복원 플러그인 다운로드</translation>
    </message>
    <message>
        <source>Загрузка плагина восстановления</source>
        <translation>복원 플러그인을 다운로드하는 중</translation>
    </message>
</context>
<context>
    <name>DrawingToolAlignmentHorizon</name>
    <message>
        <source>Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the guide.</source>
        <translation>수평 도구를 사용하면 이미지를 쉽게 똑바로 만들 수 있습니다. 이미지를 클릭하고 드래그하여 수평 또는 수직이 되어야 할 선을 그리세요. 그러면 가이드에 맞게 이미지가 자동으로 회전되고 잘립니다.</translation>
    </message>
</context>
<context>
    <name>DrawingToolClone</name>
    <message>
        <source>&lt;b&gt;Please define a source point for cloning!&lt;/b&gt;&lt;br&gt;Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>&lt;b&gt;복제할 원본 지점을 지정하세요!&lt;/b&gt;&lt;br&gt;%1 키를 누른 채 복제할 영역을 왼쪽 클릭합니다. 그런 다음 %1 키를 놓고 지울 영역을 칠하세요.</translation>
    </message>
    <message>
        <source>Hold down the %1 key and left-click on the area you want to clone. Then, release the %1 key and paint over the area you want to erase.</source>
        <translation>%1 키를 누른 채 복제할 영역을 왼쪽 클릭합니다. 그런 다음 %1 키를 놓고 지울 영역을 칠하세요.</translation>
    </message>
</context>
<context>
    <name>DrawingToolWand</name>
    <message>
        <source>The Magic Wand tool allows you to select areas of similar colors with a single click. Use tolerance to control the range of colors selected with one click.</source>
        <translation>자동 선택 도구를 사용하면 한 번의 클릭으로 비슷한 색상의 영역을 선택할 수 있습니다. 한 번의 클릭으로 선택되는 색상 범위는 허용치로 조절합니다.</translation>
    </message>
</context>
<context>
    <name>DropDownTip</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>EffectPresetItemWidget</name>
    <message>
        <source>Rename preset</source>
        <translation>사전 설정 이름 바꾸기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>사전 설정 제거</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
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
        <translation>설정</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Add new preset</source>
        <translation>새 사전 설정 추가</translation>
    </message>
</context>
<context>
    <name>EffectPresetWidget</name>
    <message>
        <source>Add effect to favourite</source>
        <translation>즐겨찾기에 효과 추가</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>효과 적용</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel effect</source>
        <translation>효과 취소</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>EffectsToolsWidget</name>
    <message>
        <source>random</source>
        <translation>무작위 효과</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>무작위</translation>
    </message>
</context>
<context>
    <name>EraseBackgroundToolsWidget</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>toolLabel</source>
        <translation>toolLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Brush&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;전경 브러시&lt;/b&gt;&lt;br&gt;
전경 브러시로 전경 영역이나 개체를 표시합니다. 선택한 내용을 바탕으로 알고리즘이 전경과 배경의 경계를 감지합니다.</translation>
    </message>
    <message>
        <source>Brush (+)</source>
        <translation>브러시 (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Brush&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;배경 브러시&lt;/b&gt;&lt;br&gt;
배경 브러시로 제거할 배경 영역을 표시합니다. 노란색 경계선 바깥쪽은 모두 지워집니다.</translation>
    </message>
    <message>
        <source>Brush (-)</source>
        <translation>브러시 (-)</translation>
    </message>
    <message>
        <source>Smooth contours:</source>
        <translation>윤곽 부드럽게:</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selection Eraser&lt;/b&gt;&lt;br&gt;
Erase parts of the foreground or background selection.</source>
        <translation>&lt;b&gt;선택 영역 지우개&lt;/b&gt;&lt;br&gt;
전경 또는 배경 선택 영역의 일부를 지웁니다.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>올가미</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>선택 영역</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>제외</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Plus&lt;/b&gt;&lt;br&gt;
Use lasso.</source>
        <translation>&lt;b&gt;올가미 (+)&lt;/b&gt;&lt;br&gt;
올가미를 사용합니다.</translation>
    </message>
    <message>
        <source>Lasso (+)</source>
        <translation>올가미 (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lasso Minus&lt;/b&gt;&lt;br&gt;
Use lasso -</source>
        <translation>&lt;b&gt;올가미 (-)&lt;/b&gt;&lt;br&gt;
올가미 (-)를 사용합니다</translation>
    </message>
    <message>
        <source>Lasso (-)</source>
        <translation>올가미 (-)</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>선택한 모든 영역 선택 해제</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>선택 영역 재설정</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>가장자리 조정</translation>
    </message>
    <message>
        <source>Mask brush</source>
        <translation>마스크 브러시</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground Mask&lt;/b&gt;&lt;br&gt;
Use the Foreground Brush to mark foreground areas or objects. Based on your selection, the algorythm will detect the boundary between the foreground and the background.</source>
        <translation>&lt;b&gt;전경 마스크&lt;/b&gt;&lt;br&gt;
전경 브러시로 전경 영역이나 개체를 표시합니다. 선택한 내용을 바탕으로 알고리즘이 전경과 배경의 경계를 감지합니다.</translation>
    </message>
    <message>
        <source>Mask (+)</source>
        <translation>마스크 (+)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Mask&lt;/b&gt;&lt;br&gt;
Use the Background Brush to mark background areas which need to be removed. Anything outside the yellow boundary will be erased.</source>
        <translation>&lt;b&gt;배경 마스크&lt;/b&gt;&lt;br&gt;
배경 브러시로 제거할 배경 영역을 표시합니다. 노란색 경계선 바깥쪽은 모두 지워집니다.</translation>
    </message>
    <message>
        <source>Mask (-)</source>
        <translation>마스크 (-)</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>브러시 크기:</translation>
    </message>
    <message>
        <source>Brush Smooth:</source>
        <translation>브러시 부드럽게:</translation>
    </message>
    <message>
        <source>Refine edge</source>
        <translation>가장자리 다듬기</translation>
    </message>
    <message>
        <source>Refine Edge (Magic)</source>
        <translation>가장자리 다듬기 (매직)</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>배경 제거</translation>
    </message>
    <message>
        <source>Use a transparent background</source>
        <translation>투명 배경 사용</translation>
    </message>
    <message>
        <source>Use this color as the new background: #FFFFFF</source>
        <translation>이 색상을 새 배경으로 사용: #FFFFFF</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #929292</source>
        <translation>사용자 지정 색상을 새 배경으로 사용: #929292</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: #000000</source>
        <translation>사용자 지정 색상을 새 배경으로 사용: #000000</translation>
    </message>
    <message>
        <source>&lt;p&gt;Open an image file to use as the new background.&lt;/p&gt;</source>
        <translation>&lt;p&gt;새 배경으로 사용할 이미지 파일을 엽니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>Blur edges:</source>
        <translation>가장자리 흐리게:</translation>
    </message>
    <message>
        <source>Shift edges:</source>
        <translation>가장자리 이동:</translation>
    </message>
    <message>
        <source>Adapt to background:</source>
        <translation>배경에 맞추기:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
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
        <translation>브러시 사용 방법:</translation>
    </message>
    <message>
        <source>How to use the lasso:</source>
        <translation>올가미 사용 방법:</translation>
    </message>
    <message>
        <source>How to use the edges refine:</source>
        <translation>가장자리 다듬기 사용 방법:</translation>
    </message>
    <message>
        <source>How to use the bg remove:</source>
        <translation>배경 제거 사용 방법:</translation>
    </message>
</context>
<context>
    <name>EraseObjectToolsWidget</name>
    <message>
        <source>Selection tools</source>
        <translation>선택 도구</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>자동 선택</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>복제 도장</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Color difference:</source>
        <translation>색상 차이:</translation>
    </message>
    <message>
        <source>Blur:</source>
        <translation>흐림:</translation>
    </message>
    <message>
        <source>Erase selection</source>
        <translation>선택 영역 지우기</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Deselect all selected areas</source>
        <translation>선택한 모든 영역 선택 해제</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>선택 영역 재설정</translation>
    </message>
    <message>
        <source>Source distance</source>
        <translation>원본 거리</translation>
    </message>
    <message>
        <source>Start removing the selected objects.</source>
        <translation>선택한 개체 제거를 시작합니다.</translation>
    </message>
    <message>
        <source>Start Erasing</source>
        <translation>지우기 시작</translation>
    </message>
    <message>
        <source>hintButton</source>
        <translation>hintButton</translation>
    </message>
    <message>
        <source>Clone stamp: %1+click sets the source to copy from</source>
        <translation>복제 도장: %1+클릭으로 원본 지정</translation>
    </message>
</context>
<context>
    <name>FileInfo</name>
    <message>
        <source>File Info</source>
        <translation>파일 정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>lightButton</source>
        <translation>lightButton</translation>
    </message>
    <message>
        <source>%1 File Info</source>
        <translation>%1 파일 정보</translation>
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
        <translation>이전</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Show band</source>
        <translation>밴드 표시</translation>
    </message>
    <message>
        <source>show / hide band</source>
        <translation>밴드 표시/숨기기</translation>
    </message>
    <message>
        <source>del</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>GuideInfoTipWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>How to erase and change photo background</source>
        <translation>사진 배경을 지우고 바꾸는 방법</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>알겠습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ImageLibraryWidget</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>download</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Random background</source>
        <translation>무작위 배경</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>InfoLabel</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>JpegOptions</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>LassoInfoToolTipWidget</name>
    <message>
        <source>To close the Lasso path, bring the cursor to the end circle</source>
        <translation>올가미 경로를 닫으려면 커서를 끝 원으로 가져가세요</translation>
    </message>
</context>
<context>
    <name>MailForm</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Thank you for choosing Zantro software!</source>
        <translation>Zantro 소프트웨어를 선택해 주셔서 감사합니다!</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>특별 할인 혜택을
준비했습니다!</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know
about out special offers and sales.</source>
        <translation>지금 등록하시면 특별 혜택과 할인 소식을
가장 먼저 받아보실 수 있습니다.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>You may cancel subscription at any time.</source>
        <translation>구독은 언제든지 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>By signing up, you consent to receive our marketing emails and agree to Zantro using your personal data in accordance with our Privacy Policy.</source>
        <translation>가입하면 Zantro의 마케팅 이메일 수신 및 개인정보 처리방침에 따른 Zantro의 개인 데이터 사용에 동의하게 됩니다.</translation>
    </message>
    <message>
        <source>Read Privacy Policy</source>
        <translation>개인정보 처리방침 읽기</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> About product</source>
        <translation> 제품 정보</translation>
    </message>
    <message>
        <source> Check for Updates…</source>
        <translation> 업데이트 확인…</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> 환경설정...</translation>
    </message>
    <message>
        <source> Shortcuts</source>
        <translation> 단축키</translation>
    </message>
    <message>
        <source> Get More Zantro Software</source>
        <translation> 다른 Zantro 소프트웨어</translation>
    </message>
    <message>
        <source>Try Zantro Solvari Mac</source>
        <translation>Zantro Solvari Mac 사용해 보기</translation>
    </message>
    <message>
        <source> Hide %1</source>
        <translation> %1 숨기기</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> 기타 숨기기</translation>
    </message>
    <message>
        <source>hideOther</source>
        <translation>hideOther</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> 종료</translation>
    </message>
    <message>
        <source>mac</source>
        <translation>mac</translation>
    </message>
    <message>
        <source> Get Zantro Orvanta</source>
        <translation> Zantro Orvanta 받기</translation>
    </message>
    <message>
        <source> Learn About Zantro Orvanta</source>
        <translation> Zantro Orvanta 자세히 알아보기</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>프로젝트 열기...</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>최근 프로젝트</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>다른 이름으로 프로젝트 저장...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>다른 이름으로 프로젝트 저장</translation>
    </message>
    <message>
        <source>Open Selection...</source>
        <translation>선택 영역 열기...</translation>
    </message>
    <message>
        <source>Save Selection...</source>
        <translation>선택 영역 저장...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>인쇄...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>파일 정보</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>환경설정...</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>win</source>
        <translation>win</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Get More Zantro Software</source>
        <translation>다른 Zantro 소프트웨어</translation>
    </message>
    <message>
        <source>Try Zantro Solvari</source>
        <translation>Zantro Solvari 사용해 보기</translation>
    </message>
    <message>
        <source>TRY_SOLVARI_URL_menu</source>
        <translation>TRY_SOLVARI_URL_menu</translation>
    </message>
    <message>
        <source>Get Zantro Orvanta</source>
        <translation>Zantro Orvanta 받기</translation>
    </message>
    <message>
        <source>Learn About Zantro Orvanta</source>
        <translation>Zantro Orvanta 자세히 알아보기</translation>
    </message>
    <message>
        <source>About Zantro Solvari</source>
        <translation>Zantro Solvari 정보</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>튜토리얼</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>도움말 항목</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>동영상 강좌</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>지원팀에 문의</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>피드백 남기기</translation>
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
        <translation> 언어</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> 테마</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Zantro social</source>
        <translation>Zantro 소셜</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>NewPresetDialog</name>
    <message>
        <source>NewPresetDialog</source>
        <translation>새 프리셋</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>캡션</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; already exists, choose another one.</source>
        <translation>&quot;%1&quot; 이름이 이미 있습니다. 다른 이름을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>OfferDemoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Welcome to Zantro Solvari!</source>
        <translation>Zantro Solvari에 오신 것을 환영합니다!</translation>
    </message>
    <message>
        <source>Pass a short training mode</source>
        <translation>간단한 둘러보기</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>둘러보기 시작</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>괜찮습니다</translation>
    </message>
</context>
<context>
    <name>PipetteWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>180도 회전</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>상하 반전 후 90도 회전</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>270도 회전</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>상하 반전 후 270도 회전</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>90도 회전</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>주광</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>형광등</translation>
    </message>
    <message>
        <source>Tungsten (incandescent light)</source>
        <translation>텅스텐 (백열등)</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>플래시</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>맑은 날씨</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>흐린 날씨</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>그늘</translation>
    </message>
    <message>
        <source>Daylight fluorescent (D 5700 - 7100K)</source>
        <translation>주광색 형광등 (D 5700 - 7100K)</translation>
    </message>
    <message>
        <source>Day white fluorescent (N 4600 - 5400K)</source>
        <translation>주백색 형광등 (N 4600 - 5400K)</translation>
    </message>
    <message>
        <source>Cool white fluorescent (W 3900 - 4500K)</source>
        <translation>냉백색 형광등 (W 3900 - 4500K)</translation>
    </message>
    <message>
        <source>White fluorescent (WW 3200 - 3700K)</source>
        <translation>백색 형광등 (WW 3200 - 3700K)</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>표준 광원 A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>표준 광원 B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>표준 광원 C</translation>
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
        <translation>ISO 스튜디오 텅스텐</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>기타 광원</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>풍경</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>인물</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>야경</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>접사</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>근경</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>원경</translation>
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
        <translation>보정 안 됨</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>강하게</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>자동 브라케팅</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>플래시 없음</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>발광</translation>
    </message>
    <message>
        <source>Fired, return light not detected</source>
        <translation>발광, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Fired, return light detected</source>
        <translation>발광, 반사광 감지됨</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>예, 발광 안 함</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>예, 강제 발광</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>예, 강제 발광, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>예, 강제 발광, 반사광 감지됨</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>아니요, 강제 발광</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>아니요, 발광 안 함, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>아니요, 자동</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>예, 자동</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>예, 자동, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>예, 자동, 반사광 감지됨</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>플래시 기능 없음</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>아니요, 플래시 기능 없음</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>예, 적목 감소</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>예, 적목 감소, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>예, 적목 감소, 반사광 감지됨</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>예, 강제 발광, 적목 감소</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>예, 강제 발광, 적목 감소, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>예, 강제 발광, 적목 감소, 반사광 감지됨</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>아니요, 적목 감소</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>아니요, 자동, 적목 감소</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>예, 자동, 적목 감소</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>예, 자동, 적목 감소, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>예, 자동, 적목 감소, 반사광 감지됨</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>카메라 제조사</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>카메라 모델</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>F 값</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>플래시 모드</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <source>Focal length in 35mm</source>
        <translation>35mm 환산 초점 거리</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>광원</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>촬영 장면</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>피사체 거리 범위</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>색 공간</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>해상도 단위</translation>
    </message>
    <message>
        <source>X resolution</source>
        <translation>X 해상도</translation>
    </message>
    <message>
        <source>Y resolution</source>
        <translation>Y 해상도</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>노출 모드</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>Digital zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>알 수 없는 형식</translation>
    </message>
    <message>
        <source>AutoSegmentation description</source>
        <translation>자동 분할 설명</translation>
    </message>
    <message>
        <source>Click &quot;Next step</source>
        <translation>&quot;다음 단계&quot;를 클릭하세요</translation>
    </message>
</context>
<context>
    <name>ResizePresetsWidget</name>
    <message>
        <source>Another size</source>
        <translation>다른 크기</translation>
    </message>
</context>
<context>
    <name>ResizeToolsWidget</name>
    <message>
        <source>Current size</source>
        <translation>현재 크기</translation>
    </message>
    <message>
        <source>Set size:</source>
        <translation>크기 설정:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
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
        <translation>피부 보정</translation>
    </message>
    <message>
        <source>wrinkles</source>
        <translation>주름</translation>
    </message>
    <message>
        <source>blemish</source>
        <translation>잡티</translation>
    </message>
    <message>
        <source>glareRemove</source>
        <translation>번들거림</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>파운데이션</translation>
    </message>
    <message>
        <source>blusher</source>
        <translation>블러셔</translation>
    </message>
    <message>
        <source>redeyes</source>
        <translation>적목 현상</translation>
    </message>
    <message>
        <source>eyeWidening</source>
        <translation>눈 키우기</translation>
    </message>
    <message>
        <source>eyecolor</source>
        <translation>눈 색상</translation>
    </message>
    <message>
        <source>eyeShadow</source>
        <translation>아이섀도</translation>
    </message>
    <message>
        <source>mascara</source>
        <translation>마스카라</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>눈썹</translation>
    </message>
    <message>
        <source>lipstick</source>
        <translation>립스틱</translation>
    </message>
    <message>
        <source>teeth</source>
        <translation>치아 미백</translation>
    </message>
    <message>
        <source>hair</source>
        <translation>머리 색상</translation>
    </message>
    <message>
        <source>faceShape</source>
        <translation>얼굴형</translation>
    </message>
    <message>
        <source>reshape</source>
        <translation>형태 변경</translation>
    </message>
</context>
<context>
    <name>RetouchSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>리터치</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>RetouchToolsWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>RetouchTooltip</name>
    <message>
        <source>How to remove blemishes</source>
        <translation>잡티 제거 방법</translation>
    </message>
    <message>
        <source>How to remove wrinkles</source>
        <translation>주름 제거 방법</translation>
    </message>
    <message>
        <source>How to remove glares</source>
        <translation>번들거림 제거 방법</translation>
    </message>
    <message>
        <source>How to change eye color</source>
        <translation>눈동자 색 바꾸는 방법</translation>
    </message>
    <message>
        <source>How to add mascara</source>
        <translation>마스카라 추가 방법</translation>
    </message>
    <message>
        <source>How to use reshape</source>
        <translation>형태 보정 사용 방법</translation>
    </message>
    <message>
        <source>How to remove the red-eye effect</source>
        <translation>적목 현상 제거 방법</translation>
    </message>
    <message>
        <source>Set the brush size to slightly larger than the pupil.</source>
        <translation>브러시 크기를 눈동자보다 약간 크게 설정하세요.</translation>
    </message>
    <message>
        <source>Click on the pupil to remove the red-eye effect.</source>
        <translation>눈동자를 클릭하여 적목 현상을 제거하세요.</translation>
    </message>
</context>
<context>
    <name>RotateToolsWidget</name>
    <message>
        <source>Turn</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Rotate Anticlockwise</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Vertical flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>_</source>
        <translation>_</translation>
    </message>
    <message>
        <source>Horizontal flip</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>각도:</translation>
    </message>
    <message>
        <source>#AEDF71</source>
        <translation>#AEDF71</translation>
    </message>
    <message>
        <source>Auto Leveling</source>
        <translation>자동 수평 보정</translation>
    </message>
    <message>
        <source>Level tool</source>
        <translation>수평 도구</translation>
    </message>
    <message>
        <source>Draw a guide to straighten out the image.</source>
        <translation>가이드를 그려 이미지를 똑바로 맞춥니다.</translation>
    </message>
    <message>
        <source>Use the Level Tool to draw a horizontal or vertical guide.</source>
        <translation>수평 도구로 수평 또는 수직 가이드를 그리세요.</translation>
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
        <translation>사진 저장</translation>
    </message>
    <message>
        <source>Saving photo</source>
        <translation>사진 저장 중</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>크기: </translation>
    </message>
    <message>
        <source>AdvancedSettings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>선택 영역 반전</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Reset Selection</source>
        <translation>선택 영역 재설정</translation>
    </message>
</context>
<context>
    <name>ShapeGroupBase</name>
    <message>
        <source>Move Forward</source>
        <translation>앞으로 가져오기</translation>
    </message>
    <message>
        <source>Move to Front</source>
        <translation>맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>뒤로 보내기</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>맨 뒤로 보내기</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>privacy</source>
        <translation>공개 범위</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>about</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Write your message here</source>
        <translation>여기에 메시지를 입력하세요</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Write your hashtags here</source>
        <translation>여기에 해시태그를 입력하세요</translation>
    </message>
    <message>
        <source>Save to directory</source>
        <translation>폴더에 저장</translation>
    </message>
</context>
<context>
    <name>SharedMessages</name>
    <message>
        <source>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration has been disabled in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel. To enable CUDA&amp;#8482; acceleration for Zantro Cantorel, select &lt;b&gt;High-performance NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; processor&lt;/b&gt; as your preferred graphics processor in NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; Control Panel.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Detailed Instructions&lt;/a&gt;</source>
        <translation>NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 제어판에서 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; 가속이 비활성화되어 있습니다. Zantro Cantorel에서 CUDA&amp;#8482; 가속을 사용하려면 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 제어판에서 기본 그래픽 프로세서로 &lt;b&gt;고성능 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 프로세서&lt;/b&gt;를 선택하세요.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;자세한 안내&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Unfortunately, the currently installed graphics card driver does not support NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; acceleration.&lt;br&gt;&lt;br&gt;You can install an earlier version of the NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; graphics card driver to enable CUDA&amp;#8482; acceleration. To do that, simply download the installation package and follow the manufacturer&apos;s instructions to install the driver.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;Download Driver&lt;/a&gt;</source>
        <translation>현재 설치된 그래픽 카드 드라이버는 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; CUDA&amp;#8482; 가속을 지원하지 않습니다.&lt;br&gt;&lt;br&gt;이전 버전의 NVIDIA&lt;sup&gt;&amp;reg;&lt;/sup&gt; 그래픽 카드 드라이버를 설치하면 CUDA&amp;#8482; 가속을 사용할 수 있습니다. 설치 패키지를 다운로드한 후 제조사의 안내에 따라 드라이버를 설치하세요.&lt;br&gt;&lt;br&gt;&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;드라이버 다운로드&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SliderButtonWidget</name>
    <message>
        <source>Click for face detection</source>
        <translation>클릭하여 얼굴 감지</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
</context>
<context>
    <name>SuccessWidget</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Image have successfully uploaded to Facebook!</source>
        <translation>이미지를 Facebook에 업로드했습니다!</translation>
    </message>
    <message>
        <source>Open the post</source>
        <translation>게시물 열기</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>텍스트 입력</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TextToolsWidget</name>
    <message>
        <source>Create a new text area.</source>
        <translation>새 텍스트 영역을 만듭니다.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>darkButton</source>
        <translation>darkButton</translation>
    </message>
    <message>
        <source>Test search</source>
        <translation>글꼴 검색</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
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
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>채우기 색상</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <source>Outline Thickness:</source>
        <translation>윤곽선 두께:</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>윤곽선 색상</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>윤곽선:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>배경:</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>테두리 색상</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>테두리:</translation>
    </message>
    <message>
        <source>Border Thickness:</source>
        <translation>테두리 두께:</translation>
    </message>
    <message>
        <source>Text position:</source>
        <translation>텍스트 위치:</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>Align center horizontally</source>
        <translation>가로 가운데 정렬</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>위쪽 정렬</translation>
    </message>
    <message>
        <source>Align center vertically</source>
        <translation>세로 가운데 정렬</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>아래쪽 정렬</translation>
    </message>
    <message>
        <source>Text Warp:</source>
        <translation>텍스트 왜곡:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>add balloon</source>
        <translation>말풍선 추가</translation>
    </message>
    <message>
        <source>Add Balloon</source>
        <translation>말풍선 추가</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>도형:</translation>
    </message>
    <message>
        <source>Figure position:</source>
        <translation>도형 위치:</translation>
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
        <translation>이미지에서 모든 텍스트 블록 삭제</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>도형</translation>
    </message>
</context>
<context>
    <name>TiffOptions</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>압축</translation>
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
        <translation> 인치</translation>
    </message>
    <message>
        <source> cm)</source>
        <translation> cm)</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>인치</translation>
    </message>
</context>
<context>
    <name>UOM_Title</name>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>percents</source>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>인치</translation>
    </message>
</context>
<context>
    <name>ViewColorWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>화이트 밸런스</translation>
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
        <translation>파일 정보</translation>
    </message>
    <message>
        <source>Or read the program in the training mode</source>
        <translation>또는 학습 모드로 프로그램 살펴보기</translation>
    </message>
    <message>
        <source>Try demo</source>
        <translation>데모 사용해 보기</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>모두 재설정</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>전 / 후</translation>
    </message>
    <message>
        <source>before/after</source>
        <translation>전/후</translation>
    </message>
    <message>
        <source>hold b</source>
        <translation>B 키를 누르고 있기</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>여기에 이미지를
끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>업로드할 파일 선택</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>전</translation>
    </message>
    <message>
        <source>After</source>
        <translation>후</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
</context>
<context>
    <name>Zantro::App::ConfirmationAlertBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시하지 않음</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Informer</name>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>이메일 주소가 클립보드에 복사되었습니다</translation>
    </message>
</context>
<context>
    <name>Zantro::App::Internal::EventErrorReporter</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>An error has occurred. The program goes on; please save your work.</source>
        <translation>오류가 발생했습니다. 프로그램은 계속 실행되지만 작업 내용을 저장하세요.</translation>
    </message>
</context>
<context>
    <name>Zantro::App::MailForm</name>
    <message>
        <source>Please, enter the correct email address</source>
        <translation>올바른 이메일 주소를 입력하세요</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AbstractSliderWidget</name>
    <message>
        <source>Luminance denoise</source>
        <translation>휘도 노이즈</translation>
    </message>
    <message>
        <source>Chromatic denoise</source>
        <translation>색상 노이즈</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>시그마</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>선명하게</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::AlbumDialog</name>
    <message>
        <source>Privacy All</source>
        <translation>전체 공개</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>친구</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>나만 보기</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ButtonWithGif</name>
    <message>
        <source>share</source>
        <translation>공유</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::CompactProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DemoWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Step number &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt; from %2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;%2단계 중 &lt;span style=&quot; color:#00C4FF;&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/span&gt;단계&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>StepDescription_1</source>
        <translation>도구 모음입니다. 각 버튼을 누르면 아래 패널에 해당 도구의 설정이 열립니다. 둘러보기는 보정부터 시작합니다.</translation>
    </message>
    <message>
        <source>StepDescription_2</source>
        <translation>사진이 방금 자동으로 보정되었습니다. 패널의 슬라이더를 끌어 빛, 색상, 디테일을 세밀하게 조정하세요.</translation>
    </message>
    <message>
        <source>StepDescription_3</source>
        <translation>무엇이 바뀌었는지 보고 싶으세요? 이 버튼으로 편집한 사진을 원본과 비교할 수 있습니다.</translation>
    </message>
    <message>
        <source>StepDescription_4</source>
        <translation>원본과 결과가 나란히 표시됩니다. 버튼을 다시 누르면 단일 보기로 돌아갑니다.</translation>
    </message>
    <message>
        <source>StepDescription_5</source>
        <translation>여기에서 최근 작업을 실행 취소하거나 다시 실행할 수 있고, 모든 변경을 초기화해 원본부터 다시 시작할 수도 있습니다.</translation>
    </message>
    <message>
        <source>StepDescription_6</source>
        <translation>확대해서 디테일을 살펴보거나 사진 전체를 창에 맞출 수 있습니다.</translation>
    </message>
    <message>
        <source>StepDescription_7</source>
        <translation>같은 폴더의 이전 사진이나 다음 사진으로 이동합니다.</translation>
    </message>
    <message>
        <source>StepDescription_8</source>
        <translation>결과가 마음에 드세요? 여기에서 사진을 저장하거나 공유하세요.</translation>
    </message>
    <message>
        <source>GifDescription_2</source>
        <translation>슬라이더를 왼쪽이나 오른쪽으로 끌면 사진이 바뀌는 것을 볼 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableButton</name>
    <message>
        <source>Click to start downloading</source>
        <translation>클릭하여 다운로드 시작</translation>
    </message>
    <message>
        <source>Please wait, %1 is downloading</source>
        <translation>%1 다운로드 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>We have a problem downloading %1, 
 please check your internet connection or contact our technical support.</source>
        <translation>%1 다운로드 중 문제가 발생했습니다. 
 인터넷 연결을 확인하거나 기술 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>%1 is not installed, and no download address is configured.</source>
        <translation>%1이(가) 설치되어 있지 않으며 다운로드 주소가 설정되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::DownloadableResourceButton</name>
    <message>
        <source>We have a problem downloading resource,
please check your internet connection or contact our technical support.</source>
        <translation>리소스 다운로드 중 문제가 발생했습니다.
인터넷 연결을 확인하거나 기술 지원팀에 문의하세요.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::EnableStatisticsDialog</name>
    <message>
        <source>Help us improve!</source>
        <translation>개선에 참여해 주세요!</translation>
    </message>
    <message>
        <source>Allow %1 to send us anonymous data about how you use the program. This data does not contain any personally identifiable information and is only used for improving our software.</source>
        <translation>%1에서 프로그램 사용 방식에 대한 익명 데이터를 보내도록 허용해 주세요. 이 데이터에는 개인 식별 정보가 포함되지 않으며 소프트웨어 개선에만 사용됩니다.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FeedbackWidget</name>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>의견</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Thank you for using %1 Share with us your impressions and comments on working with the program.</source>
        <translation>%1을(를) 사용해 주셔서 감사합니다. 프로그램 사용 소감과 의견을 들려주세요.</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>자세히 알아보기...</translation>
    </message>
    <message>
        <source>By submitting your email address, you agree to receive information from us via e-mail and the processing of personal data in accordance with Zantro&apos;s Privacy Policy.</source>
        <translation>이메일 주소를 제출하면 이메일을 통한 정보 수신 및 Zantro 개인정보 처리방침에 따른 개인 데이터 처리에 동의하게 됩니다.</translation>
    </message>
    <message>
        <source>To report a problem with the program, contact technical support at %1</source>
        <translation>프로그램 문제를 신고하려면 기술 지원팀(%1)에 문의하세요</translation>
    </message>
    <message>
        <source>Email must not be empty.</source>
        <translation>이메일을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Mail is not correct</source>
        <translation>이메일 주소가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Comment must not be empty.</source>
        <translation>의견을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>이메일 주소가 클립보드에 복사되었습니다</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>The message could not be sent. Check the Internet connection and try again.</source>
        <translation>메시지를 보낼 수 없습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::FileWatcherView</name>
    <message>
        <source>Explore</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>이전 이미지</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>다음 이미지</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HelpWindow</name>
    <message>
        <source>Help Topics</source>
        <translation>도움말 항목</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::HotkeyGroupEditorWidget</name>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Reset hotkeys group to default</source>
        <translation>단축키 그룹을 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Chosen hotkey already used. Please select a different one.</source>
        <translation>선택한 단축키는 이미 사용 중입니다. 다른 단축키를 선택하세요.</translation>
    </message>
    <message>
        <source>File actions</source>
        <translation>파일 작업</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Image actions</source>
        <translation>이미지 작업</translation>
    </message>
    <message>
        <source>open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>saveAs</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>prevImage</source>
        <translation>이전 이미지</translation>
    </message>
    <message>
        <source>nextImage</source>
        <translation>다음 이미지</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>fitToScreen</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>brushScaleUp</source>
        <translation>브러시 크게</translation>
    </message>
    <message>
        <source>brushScaleDown</source>
        <translation>브러시 작게</translation>
    </message>
    <message>
        <source>compareSideBySide</source>
        <translation>나란히 비교</translation>
    </message>
    <message>
        <source>compareOverlay</source>
        <translation>원본 보기</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>acceptPaste</source>
        <translation>붙여넣기 적용</translation>
    </message>
    <message>
        <source>deletePaste</source>
        <translation>붙여넣기 취소</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>removeSelection</source>
        <translation>선택 영역 제거</translation>
    </message>
    <message>
        <source>startErasing</source>
        <translation>지우기 시작</translation>
    </message>
    <message>
        <source>resetSelection</source>
        <translation>선택 초기화</translation>
    </message>
    <message>
        <source>HandMode</source>
        <translation>이동 (누른 채로)</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipStatisticButton</name>
    <message>
        <source>Infotip for the current tool</source>
        <translation>현재 도구 정보 팁</translation>
    </message>
    <message>
        <source>Show tip</source>
        <translation>팁 보기</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InfoTipWidgetAbstract</name>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>다시 표시하지 않음</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::InstalledResources</name>
    <message>
        <source>This feature needs the model for %1, which is not installed. To install it, copy its pack into the folder the program is in.</source>
        <translation>이 기능에는 %1 모델이 필요하지만 설치되어 있지 않습니다. 설치하려면 해당 팩을 프로그램 폴더에 복사하세요.</translation>
    </message>
    <message>
        <source>This feature needs the models for %1, which are not installed. To install them, copy their packs into the folder the program is in.</source>
        <translation>이 기능에는 %1 모델이 필요하지만 설치되어 있지 않습니다. 설치하려면 해당 팩들을 프로그램 폴더에 복사하세요.</translation>
    </message>
    <message>
        <source>automatic adjustment</source>
        <translation>자동 보정</translation>
    </message>
    <message>
        <source>image quality</source>
        <translation>이미지 품질</translation>
    </message>
    <message>
        <source>HDR lighting</source>
        <translation>HDR 조명</translation>
    </message>
    <message>
        <source>haze detection</source>
        <translation>안개 감지</translation>
    </message>
    <message>
        <source>horizon detection</source>
        <translation>수평선 감지</translation>
    </message>
    <message>
        <source>photo restoration</source>
        <translation>사진 복원</translation>
    </message>
    <message>
        <source>colorization</source>
        <translation>컬러화</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>수평 맞추기</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>자동 선택</translation>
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
        <translation>두 번 클릭하여 편집</translation>
    </message>
    <message>
        <source>Press desired key</source>
        <comment>Press desired key</comment>
        <translation>원하는 키를 누르세요</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hotkey. Please select a different one.</source>
        <translation>지정한 단축키를 등록할 수 없습니다. 다른 단축키를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MainWindow</name>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::Mediator</name>
    <message>
        <source>filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update server is configured.</source>
        <translation>업데이트를 확인할 수 없습니다. 업데이트 서버가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Updates cannot be checked now. Please try again later.</source>
        <translation>지금은 업데이트를 확인할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::MoreButtonsWidget</name>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::NPSDialog</name>
    <message>
        <source>Please rate how willing you are to recommend %1 to your friends?</source>
        <translation>%1을(를) 친구에게 추천할 의향이 얼마나 되십니까?</translation>
    </message>
    <message>
        <source>No Recommend</source>
        <translation>추천 안 함</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Please write a comment on your assessment. What do you like about the program? Or what is missing?</source>
        <translation>평가에 대한 의견을 남겨 주세요. 프로그램의 어떤 점이 마음에 드시나요? 또는 무엇이 부족한가요?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::CommonPathLogic</name>
    <message>
        <source>Choose destination file</source>
        <translation>저장할 파일 선택</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PathLogicCreator::IPathLogic</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>폴더가 없습니다.</translation>
    </message>
    <message>
        <source>You have no permission to save to this folder.</source>
        <translation>이 폴더에 저장할 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>스포이트</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Tab 3</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Temp directory path</source>
        <translation>임시 폴더 경로</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Download updates in the background</source>
        <translation>백그라운드에서 업데이트 다운로드</translation>
    </message>
    <message>
        <source>Send anonymous data to Zantro about the work of the program</source>
        <translation>프로그램 작동에 관한 익명 데이터를 Zantro에 보내기</translation>
    </message>
    <message>
        <source>Save extended logs for technical support</source>
        <translation>기술 지원용 상세 로그 저장</translation>
    </message>
    <message>
        <source>Save last session</source>
        <translation>마지막 세션 저장</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>자세히 알아보기...</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>저장할 폴더 선택</translation>
    </message>
    <message>
        <source>Invalid temp directory path</source>
        <translation>임시 폴더 경로가 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ProgressBar</name>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Erasing in progress, please wait…</source>
        <translation>지우는 중입니다. 잠시 기다려 주세요…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Processing the photo, please wait…</source>
        <translation>사진을 처리하는 중입니다. 잠시 기다려 주세요…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::QtUtils</name>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>기존 파일을 덮어쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveDialog</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>기존 파일을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Metada is some special data that
 stores different information. From your 
 camera details to GPS information, date
 and time when photo was taken, etc.</source>
        <translation>메타데이터는 다양한 정보를
 저장하는 특수한 데이터입니다. 카메라
 정보부터 GPS 정보, 사진 촬영
 날짜와 시간 등이 포함됩니다.</translation>
    </message>
    <message>
        <source>Open in folder</source>
        <translation>폴더에서 열기</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>GPS 데이터 제거</translation>
    </message>
    <message>
        <source>&lt;html&gt;Remove all &lt;a href=&quot;#&quot;&gt;metadata&lt;/a&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;모든 &lt;a href=&quot;#&quot;&gt;메타데이터&lt;/a&gt; 제거&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SaveOptions::JpegOptions</name>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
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
        <translation>없음</translation>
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
        <translation>인증 오류입니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Can&apos;t get albums list</source>
        <translation>앨범 목록을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Not enought permission to get albums list</source>
        <translation>앨범 목록을 가져올 권한이 없습니다</translation>
    </message>
    <message>
        <source>Not enought permission to create album</source>
        <translation>앨범을 만들 권한이 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t create album</source>
        <translation>앨범을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t create temporary file</source>
        <translation>임시 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t save file for share</source>
        <translation>공유할 파일을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Not enought permission to upload</source>
        <translation>업로드할 권한이 없습니다</translation>
    </message>
    <message>
        <source>Upload error</source>
        <translation>업로드 오류</translation>
    </message>
    <message>
        <source>Save to directory %1</source>
        <translation>%1 폴더에 저장</translation>
    </message>
    <message>
        <source>Zantro Solvari</source>
        <translation>Zantro Solvari</translation>
    </message>
    <message>
        <source>Privacy All</source>
        <translation>전체 공개</translation>
    </message>
    <message>
        <source>Privacy Friends</source>
        <translation>친구</translation>
    </message>
    <message>
        <source>Privacy Me</source>
        <translation>나만 보기</translation>
    </message>
    <message>
        <source>Share to feed</source>
        <translation>피드에 공유</translation>
    </message>
    <message>
        <source>relog</source>
        <translation>다시 로그인</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ShortcutDialog</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>There are some conflict hotkeys. Do you want to reset?</source>
        <translation>충돌하는 단축키가 있습니다. 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Hotkey editor</source>
        <translation>단축키 편집기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SocialAuthWidget</name>
    <message>
        <source>Auth error. Please try again.</source>
        <translation>인증 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>You are not authorised</source>
        <translation>로그인하지 않았습니다</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>&lt;font&gt;You are authorised as&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;font&gt;로그인한 계정:&lt;/font&gt;&lt;br&gt; &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Logout: are you sure?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure want to logout?</source>
        <translation>정말 로그아웃하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::SuccessWidget</name>
    <message>
        <source>Can&apos;t save file to directory</source>
        <translation>폴더에 파일을 저장할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolButtonWithMenu</name>
    <message>
        <source>waveTooltip</source>
        <translation>물결</translation>
    </message>
    <message>
        <source>circleTooltip</source>
        <translation>원</translation>
    </message>
    <message>
        <source>fishEyeTooltip</source>
        <translation>어안</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>올가미</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>다각형 올가미</translation>
    </message>
    <message>
        <source>Other choices</source>
        <translation>다른 선택</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::ToolsSelectorWidget</name>
    <message>
        <source>adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>retouch</source>
        <translation>리터치</translation>
    </message>
    <message>
        <source>objectErase</source>
        <translation>개체 제거</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>backgroundErase</source>
        <translation>배경 제거</translation>
    </message>
    <message>
        <source>text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>border</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>denoise</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <source>autoRestorer</source>
        <translation>자동 복원</translation>
    </message>
    <message>
        <source>copyPaste</source>
        <translation>복사 및 붙여넣기</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>collage</source>
        <translation>콜라주</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::UndoWidget</name>
    <message>
        <source>Undo changes</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo 
сhanges</source>
        <translation>실행
취소</translation>
    </message>
    <message>
        <source>Redo changes</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Redo 
сhanges</source>
        <translation>다시
실행</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::AdjustToolsWidget</name>
    <message>
        <source>Adjust Automatically</source>
        <translation>자동 조정</translation>
    </message>
    <message>
        <source>HDR Lighting</source>
        <translation>HDR 조명</translation>
    </message>
    <message>
        <source>Selection tools</source>
        <translation>선택 도구</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;Selection tools&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Description of selection tools.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;선택 도구&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;선택 도구 설명.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Need double click</source>
        <translation>슬라이더 이름을 두 번 클릭하면 초기화됩니다.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>이미지를 붙여 넣으면 선택 영역이 사라집니다.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>탭을 나가면 선택 영역이 사라집니다.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Brush smooth</source>
        <translation>브러시 부드럽게</translation>
    </message>
    <message>
        <source>Brush opacity</source>
        <translation>브러시 불투명도</translation>
    </message>
    <message>
        <source>Brush selector</source>
        <translation>브러시 선택</translation>
    </message>
    <message>
        <source>Lasso smooth</source>
        <translation>올가미 부드럽게</translation>
    </message>
    <message>
        <source>Lasso opacity</source>
        <translation>올가미 불투명도</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>올가미</translation>
    </message>
    <message>
        <source>Polygon smooth</source>
        <translation>다각형 부드럽게</translation>
    </message>
    <message>
        <source>Polygon opacity</source>
        <translation>다각형 불투명도</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>다각형 올가미</translation>
    </message>
    <message>
        <source>Wand size</source>
        <translation>자동 선택 크기</translation>
    </message>
    <message>
        <source>Wand smooth</source>
        <translation>자동 선택 부드럽게</translation>
    </message>
    <message>
        <source>Wand opacity</source>
        <translation>자동 선택 불투명도</translation>
    </message>
    <message>
        <source>Wand sensitivity</source>
        <translation>자동 선택 감도</translation>
    </message>
    <message>
        <source>Wand selector</source>
        <translation>자동 선택 도구</translation>
    </message>
    <message>
        <source>Rectangle round angles</source>
        <translation>사각형 모서리 둥글게</translation>
    </message>
    <message>
        <source>Rectangle smooth</source>
        <translation>사각형 부드럽게</translation>
    </message>
    <message>
        <source>Rectangle opacity</source>
        <translation>사각형 불투명도</translation>
    </message>
    <message>
        <source>Rectangle selector</source>
        <translation>사각형 선택</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>지우개 크기</translation>
    </message>
    <message>
        <source>Eraser smooth</source>
        <translation>지우개 부드럽게</translation>
    </message>
    <message>
        <source>Eraser opacity</source>
        <translation>지우개 불투명도</translation>
    </message>
    <message>
        <source>Selection eraser</source>
        <translation>선택 영역 지우개</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAdjust::WhiteBalanceWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;White balance&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;Click the color picker icon. Find a white or closest to white spot on your photo and click on it. White balance will be adjusted automatically.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Caption { font: bold 12px; } &lt;/style&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Caption&gt;화이트 밸런스&lt;br/&gt;&lt;br/&gt;&lt;/Caption&gt;		&lt;Text&gt;스포이트 아이콘을 클릭합니다. 사진에서 흰색이거나 흰색에 가장 가까운 지점을 찾아 클릭하면 화이트 밸런스가 자동으로 조정됩니다.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;How to restore photo:&lt;/P&gt;											&lt;P&gt;%1 Image will become grayscale.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { font: 12px; } &lt;/style&gt;											&lt;P&gt;사진 복원 방법:&lt;/P&gt;											&lt;P&gt;%1 이미지가 회색조로 바뀝니다.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Your image is too large. Resize it to %1 × %2?</source>
        <translation>이미지가 너무 큽니다. %1 × %2(으)로 줄일까요?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::DownloadableStackedWidget</name>
    <message>
        <source>We have a problem with downloading, 
 please check your internet connection or contact our technical support.</source>
        <translation>다운로드 중 문제가 발생했습니다. 
 인터넷 연결을 확인하거나 기술 지원팀에 문의하세요.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelAutoRestorer::InfoWidget</name>
    <message>
        <source>Text of the first advice</source>
        <translation>오래된 사진은 선명하게 스캔할수록 잘 복원됩니다. 복원된 사진은 흑백입니다. 자연스러운 색을 원하면 ‘사진 컬러화’를 선택하세요.</translation>
    </message>
    <message>
        <source>Text of the second advice</source>
        <translation>복원한 뒤에도 옵션을 바꿀 수 있습니다. 사진이 바로 바뀌고, 실행 취소로 한 단계씩 되돌릴 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::DownloadableImageButton</name>
    <message>
        <source>Not downloaded yet</source>
        <translation>아직 다운로드되지 않음</translation>
    </message>
    <message>
        <source>Use this image as the new background</source>
        <translation>이 이미지를 새 배경으로 사용</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget</name>
    <message>
        <source>Apply and save</source>
        <translation>적용 후 저장</translation>
    </message>
    <message>
        <source>Saving the photo applies the new background.</source>
        <translation>사진을 저장하면 새 배경이 적용됩니다.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>지우기 크기:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>브러시 크기:</translation>
    </message>
    <message>
        <source>Show background remove guide</source>
        <translation>배경 제거 가이드 표시</translation>
    </message>
    <message>
        <source>1. Select the object</source>
        <translation>1. 개체 선택</translation>
    </message>
    <message>
        <source>2. Adjust edges</source>
        <translation>2. 가장자리 조정</translation>
    </message>
    <message>
        <source>3. Remove background</source>
        <translation>3. 배경 제거</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Switching the tab will reset the current selection.</source>
        <translation>탭을 전환하면 현재 선택 영역이 재설정됩니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>AutoSegmentation did not find objects.</source>
        <translation>자동 분할에서 개체를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Pasting the image will discard all changes.</source>
        <translation>이미지를 붙여 넣으면 모든 변경 사항이 취소됩니다.</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all changes.</source>
        <translation>탭을 나가면 모든 변경 사항이 취소됩니다.</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection.</source>
        <translation>이미지를 붙여 넣으면 선택 영역이 사라집니다.</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection.</source>
        <translation>탭을 나가면 선택 영역이 사라집니다.</translation>
    </message>
    <message>
        <source>Use a custom color as the new background: %1</source>
        <translation>사용자 지정 색상을 새 배경으로 사용: %1</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>자세한 안내</translation>
    </message>
    <message>
        <source>Back to the previous step</source>
        <translation>이전 단계로 돌아가기</translation>
    </message>
    <message>
        <source>About the automatic selection</source>
        <translation>자동 선택 정보</translation>
    </message>
    <message>
        <source>Use the chosen image as the new background</source>
        <translation>선택한 이미지를 새 배경으로 사용</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>Move and resize the cut-out</source>
        <translation>잘라낸 부분 이동 및 크기 조정</translation>
    </message>
    <message>
        <source>Magnetic lasso</source>
        <translation>자석 올가미</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBackgroundRemove::GuideWidget</name>
    <message>
        <source>Step 1</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source>Select the object</source>
        <translation>개체 선택</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Adjust edges</source>
        <translation>가장자리 조정</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>3단계</translation>
    </message>
    <message>
        <source>Repace background</source>
        <translation>배경 바꾸기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Brush. Use %1 to mark the foreground&lt;br/&gt;object you want to keep and %2 to mark the&lt;br/&gt;background ares.&lt;/P&gt;											&lt;P&gt;B. Lasso. Use %3 to outline the object and&lt;br/&gt;%4 to outline background areas.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. 브러시: %1(으)로 남길 전경 개체를&lt;br/&gt;표시하고 %2(으)로 배경 영역을&lt;br/&gt;표시합니다.&lt;/P&gt;											&lt;P&gt;B. 올가미: %3(으)로 개체의 윤곽을 그리고&lt;br/&gt;%4(으)로 배경 영역의 윤곽을 그립니다.&lt;/P&gt;											&lt;P&gt;C. &quot;다음 단계&quot;를 클릭합니다.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. Use the Mask Brush  to correct the&lt;br/&gt;selected area. %1 adds to the mask, %2&lt;br/&gt;subtracts from it.&lt;/PSmall&gt;											&lt;P&gt;B. Refine the selection using the %3 Refine&lt;br/&gt;brush if needed.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Next Step&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;style&gt; PSmall { margin-bottom: 16px; } &lt;/style&gt;											&lt;PSmall&gt;A. 마스크 브러시로 선택 영역을&lt;br/&gt;수정합니다. %1은(는) 마스크에 추가하고, %2은(는)&lt;br/&gt;마스크에서 뺍니다.&lt;/PSmall&gt;											&lt;P&gt;B. 필요하면 %3 다듬기 브러시로&lt;br/&gt;선택 영역을 다듬습니다.&lt;/P&gt;											&lt;P&gt;C. &quot;다음 단계&quot;를 클릭합니다.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. Choose the background color or click &quot;Add&lt;br/&gt;Image&quot;.&lt;/P&gt;											&lt;P&gt;B. Blend and shift the edges if needed using&lt;br/&gt;the &quot;Blur edges&quot; and &quot;Shift edges&quot; sliders.&lt;/P&gt;											&lt;P&gt;C. Click &quot;Apply&quot;.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;											&lt;style&gt; P { margin-bottom: 18px; } &lt;/style&gt;											&lt;P&gt;A. 배경색을 선택하거나 &quot;이미지&lt;br/&gt;추가&quot;를 클릭합니다.&lt;/P&gt;											&lt;P&gt;B. 필요하면 &quot;가장자리 흐리게&quot; 및&lt;br/&gt;&quot;가장자리 이동&quot; 슬라이더로 가장자리를 조정합니다.&lt;/P&gt;											&lt;P&gt;C. &quot;적용&quot;을 클릭합니다.&lt;/P&gt;										&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderDelegate</name>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>단순</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>이중</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Postage stamp</source>
        <translation>우표</translation>
    </message>
    <message>
        <source>Instant photo</source>
        <translation>즉석 사진</translation>
    </message>
    <message>
        <source>Cut corners</source>
        <translation>잘린 모서리</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>액자</translation>
    </message>
    <message>
        <source>Double frame</source>
        <translation>이중 액자</translation>
    </message>
    <message>
        <source>Crossed frame</source>
        <translation>교차 액자</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelBorder::BorderWidget</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Would you like to apply the selected border?</source>
        <translation>선택한 테두리를 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>The image is too large for this border.</source>
        <translation>이 테두리에 비해 이미지가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>둥글기</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Width external</source>
        <translation>바깥쪽 너비</translation>
    </message>
    <message>
        <source>Width internal</source>
        <translation>안쪽 너비</translation>
    </message>
    <message>
        <source>Color external</source>
        <translation>바깥쪽 색상</translation>
    </message>
    <message>
        <source>Color internal</source>
        <translation>안쪽 색상</translation>
    </message>
    <message>
        <source>Bottom height</source>
        <translation>아래쪽 높이</translation>
    </message>
    <message>
        <source>Corner size</source>
        <translation>모서리 크기</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageEditWidget</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Would you like to remove picture from collage?</source>
        <translation>콜라주에서 사진을 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageImageGroupItem</name>
    <message>
        <source>Add Photo</source>
        <translation>사진 추가</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCollage::CollageToolWidget</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Would you like to apply the selected collage?</source>
        <translation>선택한 콜라주를 적용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCopyPaste::CopyPasteToolWidget</name>
    <message>
        <source>Can&apos;t paste image</source>
        <translation>이미지를 붙여 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>The image is too large to paste.</source>
        <translation>이미지가 너무 커서 붙여 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>The image pasted before could not be applied, so the new image was not added.</source>
        <translation>이전에 붙여 넣은 이미지를 적용할 수 없어 새 이미지가 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t open chosen file</source>
        <translation>선택한 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to paste your current image?&lt;/b&gt;&lt;br&gt;The image will be pasted if you leave.</source>
        <translation>&lt;b&gt;현재 이미지를 붙여 넣으시겠습니까?&lt;/b&gt;&lt;br&gt;나가면 이미지가 붙여 넣어집니다.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelCrop::CropToolsWidget</name>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Social Networks</source>
        <translation>소셜 네트워크</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>태블릿</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget</name>
    <message>
        <source>AutoDenoise</source>
        <translation>자동 노이즈 제거</translation>
    </message>
    <message>
        <source>AutoDenoise Tooltip</source>
        <translation>자동 노이즈 제거 도움말</translation>
    </message>
    <message>
        <source>Denoise in progress, please wait…</source>
        <translation>노이즈 제거 중입니다. 잠시 기다려 주세요…</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget</name>
    <message>
        <source>Preset deletion</source>
        <translation>사전 설정 삭제</translation>
    </message>
    <message>
        <source>Are you sure to delete this preset?</source>
        <translation>이 사전 설정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Illuminated Room</source>
        <translation>밝은 실내</translation>
    </message>
    <message>
        <source>Faint Lamplight</source>
        <translation>희미한 램프 불빛</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>해 질 녘</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>파티</translation>
    </message>
    <message>
        <source>Concert</source>
        <translation>콘서트</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>야경</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget</name>
    <message>
        <source>Main presets</source>
        <translation>기본 사전 설정</translation>
    </message>
    <message>
        <source>User presets</source>
        <translation>사용자 사전 설정</translation>
    </message>
    <message>
        <source>There are no saved presets yet</source>
        <translation>저장된 사전 설정이 아직 없습니다</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectPresetWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>강도: %1</translation>
    </message>
    <message>
        <source>ShapeMask</source>
        <translation>모양 마스크</translation>
    </message>
    <message>
        <source>Pale</source>
        <translation>창백</translation>
    </message>
    <message>
        <source>Sandy</source>
        <translation>모래</translation>
    </message>
    <message>
        <source>Greenhouse</source>
        <translation>온실</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>서리</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>파스텔</translation>
    </message>
    <message>
        <source>Lamplight</source>
        <translation>램프 빛</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>라일락</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>민트</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>크리스털</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>황혼</translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation>아스팔트</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>누아르</translation>
    </message>
    <message>
        <source>Dramatic</source>
        <translation>드라마틱</translation>
    </message>
    <message>
        <source>Nostalgic</source>
        <translation>향수</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>로모</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>세피아</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>B&amp;W</translation>
    </message>
    <message>
        <source>Monet</source>
        <translation>모네</translation>
    </message>
    <message>
        <source>Renoir</source>
        <translation>르누아르</translation>
    </message>
    <message>
        <source>Degas</source>
        <translation>드가</translation>
    </message>
    <message>
        <source>Cézanne</source>
        <translation>세잔</translation>
    </message>
    <message>
        <source>Matisse</source>
        <translation>마티스</translation>
    </message>
    <message>
        <source>Gauguin</source>
        <translation>고갱</translation>
    </message>
    <message>
        <source>Seurat</source>
        <translation>쇠라</translation>
    </message>
    <message>
        <source>Pissarro</source>
        <translation>피사로</translation>
    </message>
    <message>
        <source>Sisley</source>
        <translation>시슬레</translation>
    </message>
    <message>
        <source>Manet</source>
        <translation>마네</translation>
    </message>
    <message>
        <source>Turner</source>
        <translation>터너</translation>
    </message>
    <message>
        <source>Constable</source>
        <translation>컨스터블</translation>
    </message>
    <message>
        <source>Vermeer</source>
        <translation>페르메이르</translation>
    </message>
    <message>
        <source>Rembrandt</source>
        <translation>렘브란트</translation>
    </message>
    <message>
        <source>Rubens</source>
        <translation>루벤스</translation>
    </message>
    <message>
        <source>Titian</source>
        <translation>티치아노</translation>
    </message>
    <message>
        <source>Raphael</source>
        <translation>라파엘로</translation>
    </message>
    <message>
        <source>Botticelli</source>
        <translation>보티첼리</translation>
    </message>
    <message>
        <source>Caravaggio</source>
        <translation>카라바조</translation>
    </message>
    <message>
        <source>Velázquez</source>
        <translation>벨라스케스</translation>
    </message>
    <message>
        <source>Goya</source>
        <translation>고야</translation>
    </message>
    <message>
        <source>El Greco</source>
        <translation>엘 그레코</translation>
    </message>
    <message>
        <source>Dürer</source>
        <translation>뒤러</translation>
    </message>
    <message>
        <source>Bruegel</source>
        <translation>브뤼헐</translation>
    </message>
    <message>
        <source>Klimt</source>
        <translation>클림트</translation>
    </message>
    <message>
        <source>Schiele</source>
        <translation>실레</translation>
    </message>
    <message>
        <source>Munch</source>
        <translation>뭉크</translation>
    </message>
    <message>
        <source>Kandinsky</source>
        <translation>칸딘스키</translation>
    </message>
    <message>
        <source>Klee</source>
        <translation>클레</translation>
    </message>
    <message>
        <source>Chagall</source>
        <translation>샤갈</translation>
    </message>
    <message>
        <source>Modigliani</source>
        <translation>모딜리아니</translation>
    </message>
    <message>
        <source>Miró</source>
        <translation>미로</translation>
    </message>
    <message>
        <source>Magritte</source>
        <translation>마그리트</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>호퍼</translation>
    </message>
    <message>
        <source>Whistler</source>
        <translation>휘슬러</translation>
    </message>
    <message>
        <source>Sargent</source>
        <translation>사전트</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>별</translation>
    </message>
    <message>
        <source>NightLights</source>
        <translation>밤의 불빛</translation>
    </message>
    <message>
        <source>BokehNew</source>
        <translation>보케 2</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>보케</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>햇살</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>하트</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>메탈</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>그런지</translation>
    </message>
    <message>
        <source>Grungy</source>
        <translation>낡은</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>종이</translation>
    </message>
    <message>
        <source>VintageGrunge</source>
        <translation>빈티지 그런지</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>물</translation>
    </message>
    <message>
        <source>VignetteFilter1</source>
        <translation>비네트 1</translation>
    </message>
    <message>
        <source>VignetteFilter2</source>
        <translation>비네트 2</translation>
    </message>
    <message>
        <source>VignetteFilter3</source>
        <translation>비네트 3</translation>
    </message>
    <message>
        <source>VignetteFilter4</source>
        <translation>비네트 4</translation>
    </message>
    <message>
        <source>VignetteFilter5</source>
        <translation>비네트 5</translation>
    </message>
    <message>
        <source>VignetteFilter6</source>
        <translation>비네트 6</translation>
    </message>
    <message>
        <source>VignetteFilter7</source>
        <translation>비네트 7</translation>
    </message>
    <message>
        <source>VignetteFilter8</source>
        <translation>비네트 8</translation>
    </message>
    <message>
        <source>VignetteFilter9</source>
        <translation>비네트 9</translation>
    </message>
    <message>
        <source>VignetteFilter10</source>
        <translation>비네트 10</translation>
    </message>
    <message>
        <source>Oil Painting</source>
        <translation>유화</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>틸트 시프트</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>어안</translation>
    </message>
    <message>
        <source>Weak details</source>
        <translation>약한 디테일</translation>
    </message>
    <message>
        <source>Strong details</source>
        <translation>강한 디테일</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>스케치</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>애시드</translation>
    </message>
    <message>
        <source>Gray Acid</source>
        <translation>회색 애시드</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>픽셀화</translation>
    </message>
    <message>
        <source>Vintage1</source>
        <translation>빈티지 1</translation>
    </message>
    <message>
        <source>Vintage2</source>
        <translation>빈티지 2</translation>
    </message>
    <message>
        <source>Vintage3</source>
        <translation>빈티지 3</translation>
    </message>
    <message>
        <source>Vintage4</source>
        <translation>빈티지 4</translation>
    </message>
    <message>
        <source>Vintage5</source>
        <translation>빈티지 5</translation>
    </message>
    <message>
        <source>Vintage6</source>
        <translation>빈티지 6</translation>
    </message>
    <message>
        <source>LightLeaks1</source>
        <translation>빛 번짐 1</translation>
    </message>
    <message>
        <source>LightLeaks2</source>
        <translation>빛 번짐 2</translation>
    </message>
    <message>
        <source>LightLeaks3</source>
        <translation>빛 번짐 3</translation>
    </message>
    <message>
        <source>LightLeaks4</source>
        <translation>빛 번짐 4</translation>
    </message>
    <message>
        <source>LightLeaks5</source>
        <translation>빛 번짐 5</translation>
    </message>
    <message>
        <source>LightLeaks6</source>
        <translation>빛 번짐 6</translation>
    </message>
    <message>
        <source>LightLeaks7</source>
        <translation>빛 번짐 7</translation>
    </message>
    <message>
        <source>ColorFantasy1</source>
        <translation>컬러 판타지 1</translation>
    </message>
    <message>
        <source>ColorFantasy2</source>
        <translation>컬러 판타지 2</translation>
    </message>
    <message>
        <source>ColorFantasy7</source>
        <translation>컬러 판타지 7</translation>
    </message>
    <message>
        <source>ColorFantasy8</source>
        <translation>컬러 판타지 8</translation>
    </message>
    <message>
        <source>ColorFantasy9</source>
        <translation>컬러 판타지 9</translation>
    </message>
    <message>
        <source>ColorFantasy10</source>
        <translation>컬러 판타지 10</translation>
    </message>
    <message>
        <source>ColorFantasy3</source>
        <translation>컬러 판타지 3</translation>
    </message>
    <message>
        <source>ColorFantasy4</source>
        <translation>컬러 판타지 4</translation>
    </message>
    <message>
        <source>ColorFantasy5</source>
        <translation>컬러 판타지 5</translation>
    </message>
    <message>
        <source>ColorFantasy6</source>
        <translation>컬러 판타지 6</translation>
    </message>
    <message>
        <source>Creative1</source>
        <translation>크리에이티브 1</translation>
    </message>
    <message>
        <source>Creative2</source>
        <translation>크리에이티브 2</translation>
    </message>
    <message>
        <source>Creative3</source>
        <translation>크리에이티브 3</translation>
    </message>
    <message>
        <source>Creative4</source>
        <translation>크리에이티브 4</translation>
    </message>
    <message>
        <source>Creative5</source>
        <translation>크리에이티브 5</translation>
    </message>
    <message>
        <source>Creative6</source>
        <translation>크리에이티브 6</translation>
    </message>
    <message>
        <source>The effect “%1”</source>
        <translation>효과 '%1'</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::EffectsToolsWidget</name>
    <message>
        <source>Pasting the image will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>이미지를 붙여 넣으면 모든 변경 사항이 취소됩니다.&lt;br&gt;변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Leaving the tab will discard all your changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>탭을 나가면 모든 변경 사항이 취소됩니다.&lt;br&gt;변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::GroupCombobox</name>
    <message>
        <source>menuTitle</source>
        <translation>효과 그룹</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup</name>
    <message>
        <source>All effects</source>
        <translation>모든 효과</translation>
    </message>
    <message>
        <source>Favourite effects</source>
        <translation>즐겨찾는 효과</translation>
    </message>
    <message>
        <source>Popular effects</source>
        <translation>인기 효과</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Colored Glasses</source>
        <translation>컬러 글라스</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>비네트</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>아트</translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation>빈티지</translation>
    </message>
    <message>
        <source>LightLeaks</source>
        <translation>빛 번짐</translation>
    </message>
    <message>
        <source>ColorFantasy</source>
        <translation>컬러 판타지</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>크리에이티브</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelObjectRemove::EraseObjectToolsWidget</name>
    <message>
        <source>Brush size:</source>
        <translation>브러시 크기:</translation>
    </message>
    <message>
        <source>Eraser size:</source>
        <translation>지우개 크기:</translation>
    </message>
    <message>
        <source>Stamp size:</source>
        <translation>도장 크기:</translation>
    </message>
    <message>
        <source>Pasting the image leads to loss of selection</source>
        <translation>이미지를 붙여 넣으면 선택 영역이 사라집니다</translation>
    </message>
    <message>
        <source>Leaving the tab leads to loss of selection</source>
        <translation>탭을 나가면 선택 영역이 사라집니다</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>How to erase objects:</source>
        <translation>개체를 지우는 방법:</translation>
    </message>
    <message>
        <source>Detailed instructions</source>
        <translation>자세한 안내</translation>
    </message>
    <message>
        <source>How to erase objects</source>
        <translation>개체를 지우는 방법</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::IntensityWidget</name>
    <message>
        <source>Intensity: %1</source>
        <translation>강도: %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelPresets::NewPresetDialog</name>
    <message>
        <source>Create new preset</source>
        <translation>새 사전 설정 만들기</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>사전 설정 이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelResize::ResizeToolsWidget</name>
    <message>
        <source>Current image size is %1 %3 %2</source>
        <translation>현재 이미지 크기: %1 %3 %2</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::AutomaticallyWidget</name>
    <message>
        <source>Unglare automatically</source>
        <translation>번들거림 자동 제거</translation>
    </message>
    <message>
        <source>Remove automatically</source>
        <translation>자동 제거</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>수동 모드</translation>
    </message>
    <message>
        <source>Please wait while recognition library is being downloaded</source>
        <translation>인식 라이브러리를 다운로드하는 중입니다. 잠시 기다려 주세요</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::BrushWidget</name>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::DropDownTip</name>
    <message>
        <source>Please wait while faces are being detected.</source>
        <translation>얼굴을 감지하는 중입니다. 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <source>No faces has been detected on this photo. Please try another picture.</source>
        <translation>이 사진에서 얼굴이 감지되지 않았습니다. 다른 사진을 사용해 보세요.</translation>
    </message>
    <message>
        <source>The face has been successfully found.</source>
        <translation>얼굴을 찾았습니다.</translation>
    </message>
    <message>
        <source>Please choose the face you want to retouch.</source>
        <translation>리터치할 얼굴을 선택하세요.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>다운로드한 리소스 파일이 손상되었습니다. 인터넷 연결을 확인하고 프로그램을 다시 시작한 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>Face recognition failed. Please use the manual mode</source>
        <translation>얼굴 인식에 실패했습니다. 수동 모드를 사용하세요</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::ReshapeBrushWidget</name>
    <message>
        <source>Finger brush</source>
        <translation>손가락 브러시</translation>
    </message>
    <message>
        <source>Enlarge brush</source>
        <translation>확대 브러시</translation>
    </message>
    <message>
        <source>Shrink brush</source>
        <translation>축소 브러시</translation>
    </message>
    <message>
        <source>Reshape tools:</source>
        <translation>형태 변형 도구:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchList</name>
    <message>
        <source>Skin</source>
        <translation>피부</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>Lips</source>
        <translation>입술</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRetouch::RetouchSettingsWidget</name>
    <message>
        <source>Pasting the image will discard all your retouch changes.&lt;br&gt;Do you want to save changes?</source>
        <translation>이미지를 붙여 넣으면 모든 리터치 변경 사항이 취소됩니다.&lt;br&gt;변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost if you leave.</source>
        <translation>&lt;b&gt;변경 사항을 저장하시겠습니까?&lt;/b&gt;&lt;br&gt;나가면 저장하지 않은 변경 사항이 모두 사라집니다.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Erase Size:</source>
        <translation>지우기 크기:</translation>
    </message>
    <message>
        <source>Brush Size:</source>
        <translation>브러시 크기:</translation>
    </message>
    <message>
        <source>Erase Softness:</source>
        <translation>지우기 부드러움:</translation>
    </message>
    <message>
        <source>Brush Softness:</source>
        <translation>브러시 부드러움:</translation>
    </message>
    <message>
        <source> Intencity:</source>
        <translation> 강도:</translation>
    </message>
    <message>
        <source> Color intencity:</source>
        <translation> 색상 강도:</translation>
    </message>
    <message>
        <source>Eye widening</source>
        <translation>눈 키우기</translation>
    </message>
    <message>
        <source>Face Shape</source>
        <translation>얼굴형</translation>
    </message>
    <message>
        <source>Back to the retouch list</source>
        <translation>리터치 목록으로 돌아가기</translation>
    </message>
    <message>
        <source>How to use this retouch</source>
        <translation>이 리터치 사용 방법</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>사용자 지정 색상</translation>
    </message>
    <message>
        <source>Color %1</source>
        <translation>색상 %1</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelRotate::RotateToolsWidget</name>
    <message>
        <source>Auto leveling</source>
        <translation>자동 수평 보정</translation>
    </message>
    <message>
        <source>Ideal horizon!</source>
        <translation>완벽한 수평!</translation>
    </message>
    <message>
        <source>No horizon found!</source>
        <translation>수평선을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>정렬:</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::BalloonsWidget</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::FontFamilyCombobox</name>
    <message>
        <source>LastUse</source>
        <translation>최근 사용</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>인기</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextItem</name>
    <message>
        <source>Double click to edit</source>
        <translation>두 번 클릭하여 편집</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::VarnelText::TextTransformationFrame</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>rt</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Rotate text</source>
        <translation>텍스트 회전</translation>
    </message>
    <message>
        <source>rl</source>
        <translation>글자</translation>
    </message>
    <message>
        <source>Rotate text with letters</source>
        <translation>글자와 함께 텍스트 회전</translation>
    </message>
    <message>
        <source>w</source>
        <translation>물결</translation>
    </message>
    <message>
        <source>t</source>
        <translation>기울이기</translation>
    </message>
    <message>
        <source>Shear text</source>
        <translation>텍스트 기울이기</translation>
    </message>
    <message>
        <source>p</source>
        <translation>원근</translation>
    </message>
    <message>
        <source>Perspective text</source>
        <translation>텍스트 원근</translation>
    </message>
    <message>
        <source>rotationAngleName</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>directionAngleName</source>
        <translation>글자 각도</translation>
    </message>
    <message>
        <source>horizontalShearName</source>
        <translation>가로 기울이기</translation>
    </message>
    <message>
        <source>verticalShearName</source>
        <translation>세로 기울이기</translation>
    </message>
    <message>
        <source>horizontalPerspectiveName</source>
        <translation>가로 원근</translation>
    </message>
    <message>
        <source>verticalPerspectiveName</source>
        <translation>세로 원근</translation>
    </message>
    <message>
        <source>waveSliderName</source>
        <translation>물결</translation>
    </message>
    <message>
        <source>arcSliderName</source>
        <translation>호</translation>
    </message>
    <message>
        <source>fishEyeSliderName</source>
        <translation>어안</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WidgetWithTooltipButton</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Fast enhance</source>
        <translation>빠른 보정</translation>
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
        <translation>프레임</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceController</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Your image will be saved with a white background, as %1 format does not support transparency. To retain transparent areas of the image, save the image to one of the following formats: %2.</source>
        <translation>%1 형식은 투명도를 지원하지 않으므로 이미지가 흰색 배경으로 저장됩니다. 투명한 영역을 유지하려면 다음 형식 중 하나로 저장하세요: %2.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceControllerProvider</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Due to memory limitation image was resized for processing</source>
        <translation>메모리 제한으로 인해 처리를 위해 이미지 크기가 조정되었습니다</translation>
    </message>
    <message>
        <source>The file is damaged; part of the image could not be read.</source>
        <translation>파일이 손상되어 이미지의 일부를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceProjectManager</name>
    <message>
        <source>Open project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Zantro photo project (%1)</source>
        <translation>Zantro 사진 프로젝트 (%1)</translation>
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
        <translation>슬라이드 쇼 시작</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Move image</source>
        <translation>이미지 이동</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceView::HandTip</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;Click and drag while holding &lt;b&gt;Space&lt;/b&gt;+%1 or use double-pressed %2 or use the &lt;b&gt;hand&lt;/b&gt; tool %3 to move the zoomed image around. Win&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;		&lt;style&gt; Text { font: 12px; } &lt;/style&gt;		&lt;Text&gt;확대된 이미지를 이동하려면 &lt;b&gt;Space&lt;/b&gt;+%1을 누른 채 클릭하여 드래그하거나, %2를 두 번 누르거나, &lt;b&gt;손&lt;/b&gt; 도구 %3을 사용하세요.&lt;/Text&gt;	&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Zantro::Varnel::WorkspaceWindow</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>&lt;b&gt;Would you like to save changes?&lt;/b&gt;&lt;br&gt;All unsaved changes will be lost.</source>
        <translation>&lt;b&gt;변경 사항을 저장하시겠습니까?&lt;/b&gt;&lt;br&gt;저장하지 않은 변경 사항은 모두 사라집니다.</translation>
    </message>
    <message>
        <source>Files are moving...</source>
        <translation>파일 이동 중...</translation>
    </message>
    <message>
        <source>Unable to move temp dir</source>
        <translation>임시 폴더를 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to move temp dir, files are at the same place</source>
        <translation>임시 폴더를 이동할 수 없습니다. 파일은 원래 위치에 있습니다</translation>
    </message>
</context>
</TS>
