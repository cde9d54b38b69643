/*
 * Supplies the plain painter behind SettingsPainter::Create, the copy constructor that painters
 * share, and the destructors of the two interfaces they implement.
 */
#include "SettingsPainterBase.h"

namespace Zantro::PictureCore {

namespace {

// Written out by hand, without the painter macros, because its id and Create belong to
// SettingsPainter. The type stays local to this source, so callers reach it only as
// ISettingsPainter.
class PlainPainter final : public SettingsPainterBase
{
public:
    boost::intrusive_ptr<ISettingsPainter> Clone() const override
    {
        return boost::intrusive_ptr<ISettingsPainter>(new PlainPainter(*this));
    }
    const std::string& GetClassId() const override { return SettingsPainter::CLASS_ID; }
};

} // namespace

const std::string SettingsPainter::CLASS_ID = "SettingsPainter";

// Derived destructors call these two, so they need bodies even where declared pure.
ISettingsPainter::~ISettingsPainter() = default;
Blender::IBlender::~IBlender() = default;

// The count belongs to the object: a copy starts unreferenced.
SettingsPainterBase::SettingsPainterBase(const SettingsPainterBase& other)
    : RefCounted<ISettingsPainter>(), Blender::IBlender(), paintModeName_(other.paintModeName_), toolId_(other.toolId_),
      statistics_(other.statistics_), blender_(other.blender_)
{}

SettingsPainterBase::~SettingsPainterBase() = default;

boost::intrusive_ptr<ISettingsPainter> SettingsPainter::Create()
{
    return boost::intrusive_ptr<ISettingsPainter>(new PlainPainter());
}

} // namespace Zantro::PictureCore
