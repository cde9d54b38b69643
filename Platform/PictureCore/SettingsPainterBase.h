/*
 * Gives painters their common state and, through a pair of macros, the class id, factory and copy
 * functions that differ only by class name. A painter is created by Create or Clone, held by
 * intrusive_ptr, and then filled through its setters. It is also its own blender: what is given to
 * Initialize on the object from GetBlender is stored in the painter and read back by GetColor and
 * GetInitializer.
 */
#pragma once

#include <PictureCore/ISettingsPainter.h>

#include <CoreIface/RefCounted.h>

namespace Zantro::PictureCore {

// What every painter keeps: its paint mode, tool, usage event and blender. A copy is a new,
// unreferenced painter with the same values.
class PICTURECORE_EXPORT SettingsPainterBase : public RefCounted<ISettingsPainter>, public Blender::IBlender
{
public:
    // The getters that return references give the member itself, so the reference shows later
    // changes and must not outlive the painter.
    const std::string& GetPaintModeName() const override { return paintModeName_; }
    void SetPaintModeName(const std::string& name) override { paintModeName_ = name; }
    int GetToolId() const override { return toolId_; }
    void SetToolId(int toolId) override { toolId_ = toolId; }
    const StatisticSettings& GetStatisticSettings() const override { return statistics_; }
    void SetStatisticSettings(const StatisticSettings& settings) override { statistics_ = settings; }
    // No separate blender object exists, so the reference lives exactly as long as the painter. A
    // clone returns itself here, and initializing its blender leaves the source painter's values
    // alone.
    Blender::IBlender& GetBlender() override { return *this; }
    const Blender::IBlender& GetBlender() const override { return *this; }
    // Follows the last Initialize; there is no separate colour to keep in step.
    Color GetColor() const override { return blender_.color; }

    // Replaces all the blender values at once. To change one, copy GetInitializer, edit the copy
    // and pass it back.
    void Initialize(const Initializer& initializer) override { blender_ = initializer; }
    const Initializer& GetInitializer() const override { return blender_; }

protected:
    // Constructors and destructor are protected, so outside code can neither create this base by
    // itself nor delete a painter through a pointer to it.
    SettingsPainterBase() = default;
    // Written by hand, so a field added below must also be added to its initializer list, or
    // clones will get the default value. The defaulted copy constructors of derived painters go
    // through it.
    SettingsPainterBase(const SettingsPainterBase& other);
    ~SettingsPainterBase() override;

private:
    std::string paintModeName_;
    // Stays -1 until SetToolId is called, which stores any value unchecked.
    int toolId_ = -1;
    StatisticSettings statistics_;
    Initializer blender_;
};

// Declares what each painter class has: its class id, Create and the copy it gives as
// ISettingsPainter. PICTURECORE_DEFINE_PAINTER defines them in the class's source file.
#define PICTURECORE_DECLARE_PAINTER(Name)                                                                              \
public:                                                                                                                \
    static const std::string CLASS_ID;                                                                                 \
    static boost::intrusive_ptr<Name> Create();                                                                        \
    boost::intrusive_ptr<ISettingsPainter> Clone() const override;                                                     \
    const std::string& GetClassId() const override;

// Use it once per class, in a single source file and inside this namespace. The id is the class
// name as text, so SettingsPainterClone gets "SettingsPainterClone" and renaming a class changes
// its id. The `new` expressions sit in members because the painters' constructors are protected. A
// class derived from another concrete painter needs its own use too: with the inherited Clone, a
// SettingsPainterEdgeRemove would be copied as a SettingsPainterEffectBlenderWithBrush.
#define PICTURECORE_DEFINE_PAINTER(Name)                                                                               \
    const std::string Name::CLASS_ID = #Name;                                                                          \
    boost::intrusive_ptr<Name> Name::Create()                                                                          \
    {                                                                                                                  \
        return boost::intrusive_ptr<Name>(new Name());                                                                 \
    }                                                                                                                  \
    boost::intrusive_ptr<ISettingsPainter> Name::Clone() const                                                         \
    {                                                                                                                  \
        return boost::intrusive_ptr<ISettingsPainter>(new Name(*this));                                                \
    }                                                                                                                  \
    const std::string& Name::GetClassId() const                                                                        \
    {                                                                                                                  \
        return CLASS_ID;                                                                                               \
    }

} // namespace Zantro::PictureCore
