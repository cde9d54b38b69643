/*
 * Lets the restore logic run against a history kept in memory, with no window and no rendering. A
 * test scripts entries through the drawer, the logic reads them back by position, and what it
 * sends ends up in the drawer's applied list or the undo engine's resets. Neither request changes
 * the scripted history, so a test adds the entry it wants the logic to see next. The controller
 * owns both and hands them out through the interfaces the logic uses. The paint tool stands apart
 * and notes the controls and the mode it is given.
 */
#pragma once

// A scripted history for the restore logic: a drawer whose entries a test writes, which records
// the packages it is given, and a controller whose undo engine records its resets.
#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <Interfaces/IPaintTool.h>

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectDeepColorizer.h>
#include <EffectParams/SettingsEffectDeepRestorer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/SettingsCore.h>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelAutoRestorer::Test {

using PictureCore::IPictureCoreDrawer;

// Settings of one of the tool's effects by class id.
inline boost::intrusive_ptr<PictureCore::IEffectSettings> EffectOf(const std::string& classId)
{
    if (classId == Proc::SettingsEffectDeepRestorer::CLASS_ID)
        return PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepRestorer("models"));
    if (classId == Proc::SettingsEffectDeepColorizer::CLASS_ID)
        return PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepColorizer("models"));
    // Any id other than the two above ends here, so an unknown one gives the enhance effect, not
    // an error.
    return PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectAutoEnhance(30.0));
}

class ScriptedDrawer : public Varnel::Test::FakeDrawer
{
public:
    PictureCore::SettingsCore GetEffectsSettings(int position) const override
    {
        // The base class gets a real position, so the marker for the current one is first turned
        // into the latest.
        return FakeDrawer::GetEffectsSettings(position == IPictureCoreDrawer::POSITION_CURRENT ? GetHistoryPosition()
                                                                                               : position);
    }
    // One size serves all positions, so a test cannot give its entries different sizes.
    Conf::FrameInfo GetImageFrameInfo(int) const override { return frameInfo; }
    void ApplyEffectsSettings(const PictureCore::EffectsSettings& settings, const Options&) override
    {
        // Stores a copy and renders nothing; the options are dropped.
        applied.push_back(settings);
    }

    // Appends an entry of `package` holding effects of the class ids, applied to the state before.
    PictureCore::SettingsCore& Add(const std::string& package, const std::vector<std::string>& classIds)
    {
        Step step;
        step.info = frameInfo;
        step.settings.SetPackageName(package);
        // Set before the entry is added, so it is the position of the state below: the entry at
        // position 3 gets frame index 2.
        step.settings.SetFrameIndex(unsigned(history.size()));
        for (const std::string& id : classIds)
            step.settings.Effects().push_back(EffectOf(id));
        history.push_back(step);
        return history.back().settings;
    }
    PictureCore::SettingsCore& AddRestore(const std::vector<std::string>& options = {})
    {
        // The restorer comes first, with the options after it in the order given.
        std::vector<std::string> ids{Proc::SettingsEffectDeepRestorer::CLASS_ID};
        ids.insert(ids.end(), options.begin(), options.end());
        return Add(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER, ids);
    }

    // Packages in the order they were sent. Tests clear it to count from a fresh start.
    std::vector<PictureCore::EffectsSettings> applied;
};

// Counts its own references for the intrusive pointers that hold it, and deletes itself when the
// last one lets go, so it must be created with new.
class RecordingUndo : public PictureCore::IPictureCoreUndoBase
{
public:
    unsigned int AddRef() const override { return count_.AddRefImpl(); }
    unsigned int GetRefCount() const override { return count_.GetRefCountImpl(); }
    unsigned int Release() const override
    {
        // The count is kept in a local because the member is gone after the delete.
        const unsigned int left = count_.ReleaseImpl();
        if (left == 0)
            delete this;
        return left;
    }
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void Undo() override {}
    void Redo() override {}
    // Keeps the position alone; the history stays as the test wrote it.
    void Reset(const PictureCore::ResetSettings& settings) override { resets.push_back(settings.GetPosition()); }
    std::uint64_t GetMemorySize() const override { return 0; }

    std::vector<unsigned int> resets;

private:
    RefCountImpl count_;
};

class ScriptedController : public Varnel::Test::FakeController
{
public:
    // The new objects go straight to their owners.
    ScriptedController() : FakeController(new ScriptedDrawer()), undo(new RecordingUndo()) {}

    // The cast holds because the constructor hands the base class a ScriptedDrawer.
    ScriptedDrawer& Drawer() { return static_cast<ScriptedDrawer&>(*GetVarnelDrawer()); }
    boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> GetUndoEngine() override { return undo; }

    // Kept by its own type, so that tests read resets without a cast.
    boost::intrusive_ptr<RecordingUndo> undo;
};

// A paint tool that only files controls.
class PaintToolStandIn : public IPaintTool
{
public:
    void AddControlToGroup(QPointer<QAbstractButton> button, const std::string& mode) override
    {
        controls.emplace_back(button, mode);
    }
    void AddControlWithSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsSource) override {}
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&,
                                              PainterConfigurator) override
    {}
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsSource,
                                              PainterConfigurator) override
    {}
    void ActivateMode(const std::string& mode) override { active = mode; }
    bool IsModeRestorable(const std::string&) const override { return false; }
    const std::string& GetActiveMode() const override { return active; }
    // No earlier modes are kept, so the previous and the restorable mode are the active one too.
    const std::string& GetPreviousMode() const override { return active; }
    const std::string& GetRestorableMode() const override { return active; }
    void OnScaleChanged(double) override {}
    QAbstractButton* GetActiveButton() const override { return nullptr; }
    void UpdatePainterSettings() override {}

    // A QPointer turns null when its button is destroyed, so a stale entry can be told from a live
    // one.
    std::vector<std::pair<QPointer<QAbstractButton>, std::string>> controls;
    std::string active;
};

} // namespace Zantro::Varnel::VarnelAutoRestorer::Test
