#pragma once

#include <VarnelPresetsUtil/EffectPresets/EffectPresetControllerAbstract.h>

#include <CoreIface/RefCountImpl.h>

#include <QObject>

#include <string>

namespace Zantro::Varnel::VarnelPresets {

// The preset controller that changes the open image: applying sends the preset as one package
// of the tool's package name through the drawer, resetting returns the history to where the
// tool's first consecutive package began, and dragging the intensity previews on the drawer's
// painter until the drag ends. While the drawer is locked (CORE_DRAWER_LOCK), applying is skipped.
class VARNELPRESETSUTIL_EXPORT EffectPresetControllerBase : public QObject, public EffectPresetControllerAbstract
{
    Q_OBJECT

public:
    explicit EffectPresetControllerBase(const std::string& packageName);
    // A new user preset made from source (see EffectPresetControllerAbstract).
    EffectPresetControllerBase(const EffectPresetControllerBase& source);
    ~EffectPresetControllerBase() override;

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    void SetIntensity(int value, bool apply) override;
    void IntensityChangeEnd() override;
    // False: the model does not re-apply the preset while its sliders move.
    bool ApplySettingsOnProgress() const override;

    const std::string& GetPackageName() const;

protected:
    void ApplyInternal() override;
    void ResetInternal() override;
    // The entry's record and its intensity under "intensity".
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;

    // Handed to EffectsSettings::SetWaitApply when applying.
    bool waitForApply = false;

private slots:
    void OnCoreDrawerLock(bool value);

private:
    void RegisterDrawerLock();

    RefCountImpl refCount_;
    bool painting_ = false;
    bool drawerLocked_ = false;
    std::string packageName_;
};

} // namespace Zantro::Varnel::VarnelPresets
