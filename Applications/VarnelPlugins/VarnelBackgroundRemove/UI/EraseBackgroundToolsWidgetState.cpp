// The panel's state: per picture in the picture's serializer, and its settings in the user's.
#include "BackgroundPreview.h"
#include "EraseBackgroundToolsWidgetPrivate.h"
#include "SelectionSnapshot.h"

#include <Interfaces/IRestorable.h>

#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <glog/logging.h>

#include <optional>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

using namespace PictureCore;

// More outlines than a user draws: a damaged record is cut here.
constexpr std::size_t LASSO_SHAPES_MAX = 1000;
constexpr std::uint32_t CUSTOM_COLOR_DEFAULT = 0xFFB38DF7;

std::uint32_t PackRgba(const Color& color)
{
    return std::uint32_t(color.r) | std::uint32_t(color.g) << 8 | std::uint32_t(color.b) << 16 |
           std::uint32_t(color.a) << 24;
}

// The panel's node of a picture as read, before it replaces anything.
struct StoredState
{
    Color color = UNSET_PAD_COLOR;
    bool colorChosen = false;
    QString file;
    int imageType = 0;
    bool isImageMode = false;
    bool isForegroundScaleCorrected = false;
    std::unique_ptr<SelectionSnapshot> snapshot;
};

// The stored selection snapshot: an outline that cannot be read is skipped, and a damaged
// record is cut at LASSO_SHAPES_MAX outlines.
std::unique_ptr<SelectionSnapshot> ReadSnapshot(const PictureUtil::ISerializer& select)
{
    auto snapshot = std::make_unique<SelectionSnapshot>();
    snapshot->selectionPosition = std::max(0, select.Get<int>(KEY_INDEX, 0));
    const PictureUtil::ConstSerializerCollectionPtr lasso = select.GetCollection(KEY_LASSO);
    if (!lasso)
        return snapshot;
    const std::size_t count = std::min(lasso->GetCount(), LASSO_SHAPES_MAX);
    if (lasso->GetCount() > count)
        LOG(WARNING) << "The stored selection holds " << lasso->GetCount() << " outlines; " << count << " are kept";
    for (std::size_t i = 0; i < count; ++i) {
        try {
            ShapeInfo shape;
            if (shape.Deserialize(lasso->GetItem(i), KEY_INFO) && shape->GetType() == SHAPE_TYPE_LASSO)
                snapshot->lassoShapes.push_back(std::move(shape));
        } catch (const std::exception& e) {
            LOG(WARNING) << "A stored selection outline is skipped: " << e.what();
        }
    }
    return snapshot;
}

// The panel's node `name` under root; none when the picture has none. Throws when a value has
// the wrong type.
std::optional<StoredState> ReadStoredState(const PictureUtil::ISerializer& root, const std::string& name)
{
    const PictureUtil::ConstSerializerPtr node = root.GetChild(name);
    if (!node)
        return std::nullopt;
    StoredState stored;
    stored.color = Color::FromRGBA(node->Get<std::uint32_t>(KEY_COLOR, PackRgba(UNSET_PAD_COLOR)));
    // A node written before the flag existed tells a chosen colour by the colour alone.
    stored.colorChosen = node->GetBool(KEY_IS_COLOR_CHOSEN, stored.color != UNSET_PAD_COLOR);
    stored.file = QString::fromStdString(node->GetString(KEY_FILE, {}));
    stored.imageType = node->Get<int>(KEY_IMAGE_TYPE, 0) == ImageLibraryWidget::Library ? ImageLibraryWidget::Library
                                                                                        : ImageLibraryWidget::LocalFile;
    stored.isImageMode = node->GetBool(KEY_IS_IMAGE_MODE, false);
    stored.isForegroundScaleCorrected = node->GetBool(KEY_IS_FOREGROUND_SCALE_CORRECTED, false);
    // A stored path is taken only when it is an image the engine may load; a refused one counts
    // as no image.
    if (!stored.file.isEmpty() && !IsLoadableBackground(stored.file)) {
        LOG(WARNING) << "The stored background " << stored.file.toStdString() << " is no loadable image";
        stored.file.clear();
    }
    stored.isImageMode = stored.isImageMode && !stored.file.isEmpty();
    if (const PictureUtil::ConstSerializerPtr select = node->GetChild(KEY_SELECT_STEP_SETTINGS))
        stored.snapshot = ReadSnapshot(*select);
    return stored;
}

} // namespace

void EraseBackgroundToolsWidget::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& root) const
{
    const PictureUtil::SerializerPtr node = root->CreateChild(objectName().toStdString());
    node->Set(KEY_COLOR, PackRgba(d->colorChosen ? d->color : UNSET_PAD_COLOR));
    node->SetBool(KEY_IS_COLOR_CHOSEN, d->colorChosen);
    node->SetString(KEY_FILE, d->file.toStdString());
    node->Set(KEY_IMAGE_TYPE, d->imageType);
    node->SetBool(KEY_IS_IMAGE_MODE, d->isImageMode);
    node->SetBool(KEY_IS_FOREGROUND_SCALE_CORRECTED, d->isForegroundScaleCorrected);
    if (!selectionSnapshot)
        return;
    const PictureUtil::SerializerPtr select = node->CreateChild(KEY_SELECT_STEP_SETTINGS);
    select->Set(KEY_INDEX, selectionSnapshot->selectionPosition);
    if (selectionSnapshot->lassoShapes.empty())
        return;
    const PictureUtil::SerializerCollectionPtr lasso = select->CreateCollection(KEY_LASSO);
    for (const ShapeInfo& shape : selectionSnapshot->lassoShapes)
        shape.Serialize(lasso->AddItem(), KEY_INFO);
}

void EraseBackgroundToolsWidget::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& root)
{
    std::optional<StoredState> stored;
    try {
        stored = ReadStoredState(*root, objectName().toStdString());
    } catch (const std::exception& e) {
        // A damaged node leaves the panel as for a picture without one.
        LOG(WARNING) << "The picture's background removal state is damaged and is ignored: " << e.what();
        stored.reset();
    }
    if (!stored) {
        // Another picture's selection and image kind must not carry over to this one.
        selectionSnapshot.reset();
        d->imageType = 0;
        return;
    }
    d->color = stored->color;
    d->colorChosen = stored->colorChosen;
    d->file = stored->file;
    d->imageType = stored->imageType;
    d->isImageMode = stored->isImageMode;
    d->isForegroundScaleCorrected = stored->isForegroundScaleCorrected;
    selectionSnapshot = std::move(stored->snapshot);
    if (!d->file.isEmpty())
        UpdateImageButton();
    UpdateBackgroundButtons();
}

void EraseBackgroundToolsWidget::LoadSettings()
{
    if (!settingsManager)
        return;
    const auto key = [this](const QObject* widget) {
        return PictureUtil::Settings::Name(widget->objectName().toStdString(), IRestorable::VALUE, className(this));
    };
    const std::pair<AbstractSliderWidget*, int> sliders[] = {
        {ui->brushWidget, 15},
        {ui->smoothContourSlider, 1},
        {ui->brushSizeAdjustEdgeWidget, 45},
        {ui->brushSmoothAdjustEdgeWidget, 15},
        {ui->brushSizeRefineEdgeWidget, 45},
    };
    for (const auto& [slider, fallback] : sliders)
        slider->SetValue(settingsManager->GetInt(key(slider), fallback));
    const auto colour = std::uint32_t(settingsManager->GetInt(key(ui->colorPicker), int(CUSTOM_COLOR_DEFAULT)));
    ui->colorPicker->SetColor(QColor::fromRgba(colour));
    ui->smoothSlider->SetValue(settingsManager->GetInt(key(ui->smoothSlider), 1));
    ui->morphSlider->SetValue(settingsManager->GetInt(key(ui->morphSlider), 0));
    ui->selectionTabWidget->setCurrentIndex(std::clamp(settingsManager->GetInt(key(ui->selectionTabWidget), 0), 0, 1));
}

void EraseBackgroundToolsWidget::SaveSettings() const
{
    if (!settingsManager)
        return;
    const auto key = [this](const QObject* widget) {
        return PictureUtil::Settings::Name(widget->objectName().toStdString(), IRestorable::VALUE, className(this));
    };
    for (AbstractSliderWidget* slider : {ui->brushWidget, ui->brushSizeAdjustEdgeWidget,
                                         ui->brushSmoothAdjustEdgeWidget, ui->brushSizeRefineEdgeWidget})
        settingsManager->SetInt(key(slider), slider->GetValue());
    settingsManager->SetInt(key(ui->colorPicker), int(ui->colorPicker->GetColor().rgba()));
    settingsManager->SetInt(key(ui->smoothSlider), ui->smoothSlider->GetValue());
    settingsManager->SetInt(key(ui->morphSlider), ui->morphSlider->GetValue());
    settingsManager->SetInt(key(ui->selectionTabWidget), ui->selectionTabWidget->currentIndex());
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
