// Out-of-line destructors and constants of the engine's interfaces, so that their type
// information is emitted once, in this library.
#include "EffectSettingsImpl.h"
#include "IDebug.h"
#include "IDrawable.h"
#include "IImageMetadata.h"
#include "IMaskContours.h"
#include "IPictureCore.h"
#include "IPictureCoreIO.h"
#include "IPictureCoreTracker.h"
#include "IShapeRenderer.h"
#include "MaskInfo.h"
#include "PictureCoreException.h"
#include "SettingsBrush.h"

#include <ProcIface/IDataVideo.h>

#include <algorithm>
#include <limits>

namespace Zantro::PictureCore {

IDebug::~IDebug() = default;
IDrawable::~IDrawable() = default;
IPictureCoreDrawerPainter::~IPictureCoreDrawerPainter() = default;
IPictureCoreDrawerPainter::PaintPatch::PaintPatch() = default;
IPictureCoreDrawerPainter::PaintPatch::PaintPatch(const PaintPatch&) = default;
IPictureCoreDrawerPainter::PaintPatch::PaintPatch(PaintPatch&&) noexcept = default;
IPictureCoreDrawerPainter::PaintPatch& IPictureCoreDrawerPainter::PaintPatch::operator=(const PaintPatch&) = default;
IPictureCoreDrawerPainter::PaintPatch&
IPictureCoreDrawerPainter::PaintPatch::operator=(PaintPatch&&) noexcept = default;
IPictureCoreDrawerPainter::PaintPatch::~PaintPatch() = default;
IPictureCoreShape::~IPictureCoreShape() = default;

IShapeRenderer::~IShapeRenderer() = default;

namespace {

[[noreturn]] void ThrowNoShapePictures()
{
    throw PictureCoreException() << TagDescription("This drawer keeps shapes only as records")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

} // namespace

std::vector<ShapeInfo> IPictureCoreShape::GetShapes(int typeMask) const
{
    std::vector<ShapeInfo> shapes = ListShapes(std::numeric_limits<int>::max());
    shapes.erase(std::remove_if(shapes.begin(), shapes.end(),
                                [typeMask](const ShapeInfo& s) { return s.IsEmpty() || !(s->GetType() & typeMask); }),
                 shapes.end());
    return shapes;
}

void IPictureCoreShape::ApplyShape(const ShapeInfo&, const boost::intrusive_ptr<Proc::IDataVideo>&)
{
    ThrowNoShapePictures();
}

void IPictureCoreShape::ChangeShapes(const std::vector<ShapeInfo>&)
{
    ThrowNoShapePictures();
}

void IPictureCoreShape::ChangeShapeInPlace(const ShapeInfo&)
{
    ThrowNoShapePictures();
}

void IPictureCoreShape::ResetShape(const ShapeInfo&)
{
    ThrowNoShapePictures();
}

int IPictureCoreShape::GetShapeFrameVersion(int, int) const
{
    return -1;
}

boost::intrusive_ptr<Proc::IDataVideo> IPictureCoreShape::GetShapeFrame(int, int) const
{
    return {};
}

void IPictureCoreShape::SetShapeFrame(const Conf::FrameInfo&)
{
    ThrowNoShapePictures();
}

Conf::FrameInfo IPictureCoreShape::GetShapeFrame() const
{
    return {};
}

void IPictureCoreShape::MergeShape(const ShapeInfo&)
{
    ThrowNoShapePictures();
}

void IPictureCoreShape::RenderShapes(IShapeRenderer&)
{
    ThrowNoShapePictures();
}

IPictureCoreSelection::~IPictureCoreSelection() = default;
IPictureCoreDrawer::~IPictureCoreDrawer() = default;
IPictureCoreUndoBase::~IPictureCoreUndoBase() = default;
IPictureCoreTracker::~IPictureCoreTracker() = default;
IPictureCoreIO::~IPictureCoreIO() = default;
IPictureCore::~IPictureCore() = default;

const std::string EmptySettings::CLASS_ID = "EFFECT_EMPTY";
const std::string InpaintSettings::CLASS_ID = "EFFECT_INPAINT";

ShapeInfo IPictureCoreShape::FindShape(int typeMask) const
{
    for (ShapeInfo& shape : ListShapes(std::numeric_limits<int>::max())) {
        if ((shape->GetType() & typeMask) != 0)
            return std::move(shape);
    }
    return {};
}

void IPictureCoreDrawerPainter::SetBrushSettings(const SettingsBrush&)
{
    throw PictureCoreException() << TagDescription("This drawer paints without brushes")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

boost::intrusive_ptr<const SettingsBrush> IPictureCoreDrawerPainter::GetBrushSettings() const
{
    return {};
}

namespace {

[[noreturn]] void ThrowNoMasks()
{
    throw PictureCoreException() << TagDescription("This drawer paints no masks")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

} // namespace

void IPictureCoreDrawerPainter::ClearMask()
{
    ThrowNoMasks();
}

void IPictureCoreDrawerPainter::InvertMask()
{
    ThrowNoMasks();
}

bool IPictureCoreDrawerPainter::IsLongOperation(int) const
{
    return false;
}

boost::intrusive_ptr<Proc::IDataVideo> IPictureCoreDrawerPainter::RenderRunPreview(const EffectsSettings&,
                                                                                   const Conf::FrameInfo&)
{
    return {};
}

bool IPictureCoreDrawerPainter::HasSelection(std::vector<boost::intrusive_ptr<const Proc::IDataVideo>>&) const
{
    return false;
}

bool IPictureCoreDrawerPainter::HasMarks(const std::vector<std::uint8_t>&) const
{
    return false;
}

void IPictureCoreDrawerPainter::ApplyMask(const boost::intrusive_ptr<Proc::IDataVideo>&, const MaskInfo&)
{
    ThrowNoMasks();
}

int IPictureCoreDrawerPainter::GetSelectionPosition() const
{
    return 0;
}

void IPictureCoreDrawerPainter::ResetSelection(int)
{
    ThrowNoMasks();
}

bool IPictureCoreDrawerPainter::IsLassoSelectionReady(bool) const
{
    return false;
}

const MaskInfo& IPictureCoreDrawer::GetMaskInfo(int) const
{
    static const MaskInfo none;
    return none;
}

void IPictureCoreDrawer::ApplyEngineSettings(const SettingsCore&, const Options&)
{
    ThrowNoMasks();
}

boost::intrusive_ptr<const IEffectSettings> IPictureCoreDrawer::FindEffect(const std::string&) const
{
    return {};
}

void IPictureCoreDrawer::CommitBackground()
{
    ThrowNoMasks();
}

boost::intrusive_ptr<const Proc::IDataVideo> IPictureCoreDrawer::GetCutoutFrame(const CutoutRequest&) const
{
    return {};
}

bool IPictureCoreDrawerPainter::GetStrokes(std::vector<PaintStroke>&) const
{
    return false;
}

Color IPictureCoreDrawerPainter::GetPixelColor(int, int) const
{
    throw PictureCoreException() << TagDescription("This drawer has no pixels to read")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

boost::intrusive_ptr<Proc::IDataVideo> IPictureCoreDrawer::CreateMask() const
{
    throw PictureCoreException() << TagDescription("This drawer keeps no masks")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

boost::intrusive_ptr<Proc::IDataVideo> IPictureCoreDrawer::GetSceneImage(const FrameRegion&) const
{
    throw PictureCoreException() << TagDescription("This drawer has no pixels to read")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

void IPictureCoreDrawer::CreateCustomFrame(const CustomFrameSettings&, const std::vector<ShapeInfo>&)
{
    throw PictureCoreException() << TagDescription("This drawer makes no custom frames")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

int IPictureCoreDrawer::FindCustomFrameStep(const std::string&) const
{
    return -1;
}

boost::intrusive_ptr<IMaskContours>
IPictureCoreSelection::CreateMaskContours(const std::vector<Geometry::Point<int>>&) const
{
    throw PictureCoreException() << TagDescription("This drawer makes no mask contours")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

boost::intrusive_ptr<IMaskContours> IPictureCoreSelection::CreateMaskContours(int, int, int, int) const
{
    throw PictureCoreException() << TagDescription("This drawer makes no mask contours")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

IMaskContours::~IMaskContours() = default;

boost::intrusive_ptr<const Proc::IDataVideo> IPictureCoreSelection::GetSelectionMask(int) const
{
    return {};
}

void IPictureCoreSelection::ChangeSelectionSize(int)
{
    throw PictureCoreException() << TagDescription("This drawer keeps no selection")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

boost::intrusive_ptr<Proc::IDataVideo> IPictureCoreDrawer::GetOriginalImage() const
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> IPictureCoreDrawer::GetSourceImage() const
{
    return GetCurrentImage();
}

void IPictureCoreDrawer::ProcessFrame(std::vector<ShapeInfo>&, std::vector<boost::intrusive_ptr<Proc::IDataVideo>>&,
                                      SettingsCore&, int) const
{
    throw PictureCoreException() << TagDescription("This drawer cannot process frames")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
}

boost::intrusive_ptr<const IPictureCoreDrawerPainter::HistoryStroke> IPictureCoreDrawer::GetHistoryStroke(int) const
{
    return {};
}

unsigned int IPictureCoreDrawer::FindResetPosition(unsigned int&) const
{
    throw PictureCoreException() << TagDescription("This drawer keeps no reset positions")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
}

IUndoTransactionManager& IPictureCoreUndoBase::GetTransactionManager()
{
    throw PictureCoreException() << TagDescription("This undo engine has no transactions")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
}

IPictureCoreDrawerPainter::HistoryStroke::HistoryStroke(std::vector<PaintStroke> strokes,
                                                        boost::intrusive_ptr<const Proc::IDataVideo> mask)
    : strokes_(std::move(strokes)), mask_(std::move(mask))
{}

IPictureCoreDrawerPainter::HistoryStroke::~HistoryStroke() = default;

#define PACKAGE_NAME(name) const std::string IPictureCoreDrawer::name = #name;
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_ENHANCE)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND)
PACKAGE_NAME(VAL_EFFECT_SETTINGS_PACKAGE_NAME_ROTATE)
PACKAGE_NAME(VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE)
#undef PACKAGE_NAME

} // namespace Zantro::PictureCore

namespace Zantro::Proc {

IImageMetadata::~IImageMetadata() = default;

// Domain and block names follow exiv2's key form "Exif.Image.Artist".
const std::string IImageMetadata::EXIF = "Exif";
const std::string IImageMetadata::BLOCK_IMAGE = "Image";
const std::string IImageMetadata::BLOCK_PHOTO = "Photo";
const std::string IImageMetadata::BLOCK_GPS = "GPSInfo";
const std::string IImageMetadata::BLOCK_THUMBNAIL = "Thumbnail";
const std::string IImageMetadata::TAG_ARTIST = "Artist";
const std::string IImageMetadata::TAG_USER_COMMENT = "UserComment";
const std::string IImageMetadata::TAG_IMAGE_DESCRIPTION = "ImageDescription";
const std::string IImageMetadata::TAG_ORIENTATION = "Orientation";
const std::string IImageMetadata::TAG_SOFTWARE = "Software";
const std::string IImageMetadata::TAG_DATE_TIME_ORIGINAL = "DateTimeOriginal";
const std::string IImageMetadata::VAL_ORIENTATION_NORMAL = "1";
const std::string IImageMetadata::TEXT_VALUE = "TextValue";
const std::string IImageMetadata::BASE_INFO_MAIN = "BaseInfoMain";
const std::string IImageMetadata::BASE_INFO = "BaseInfo";
const std::string IImageMetadata::TAG_FILE_SIZE = "FileSize";
const std::string IImageMetadata::BASE_INFO_FILE_TIME = "BaseInfoFileTime";
const std::string IImageMetadata::TAG_NAME = "TagName";
const std::string IImageMetadata::VALUE = "Value";

} // namespace Zantro::Proc
