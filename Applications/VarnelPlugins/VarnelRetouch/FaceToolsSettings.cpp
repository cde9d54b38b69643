/*
 * Retouches one chosen face through the engine's face painter and keeps the faces, the chosen
 * index, the detection state, the tip and the strength slider in step. Setting up the painter
 * hands it the faces known so far and then starts a detection, which uses the shared cache or
 * searches anew. OnSearched turns the outcome into a state, and FinishFaceDetection copies the
 * cached faces into record_. Choosing a face or loading a stored package changes the index in that
 * same record.
 */
#include "FaceToolsSettings.h"

#include "UI/IControlPane.h"

#include <VarnelPresetsUtil/IntensitySettings/SliderSetting.h>
#include <VarnelUtil/Utils/InvokeEffectHelper.h>

#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsEffectFacePackage.h>
#include <PictureCore/SettingsPainterFace.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QTimer>

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <stdexcept>

namespace Zantro::Varnel::VarnelRetouch {

using PictureCore::EffectsSettings;
using PictureCore::IEffectSettings;
using PictureCore::SettingsEffectFacePackage;

namespace {

const std::string STRENGTH = "Strength";

// The tip translates its texts itself, in their context.
QString Tip(const char* text)
{
    return QString::fromUtf8(text);
}

const SettingsEffectFacePackage* FacePackageOf(const EffectsSettings& settings)
{
    const auto effect = IEffectSettings::Find(settings.EffectsConst(), SettingsEffectFacePackage::CLASS_ID);
    return effect ? &dynamic_cast<const SettingsEffectFacePackage&>(effect->GetSettings()) : nullptr;
}

// The face slider: 0..100 onto the Strength 0..1 of the chosen face's effect.
class FaceSliderSetting : public VarnelPresets::SliderSetting
{
public:
    // Holds activeFace by reference, so the int must stay at one address for as long as values are
    // loaded: FaceToolsSettings keeps it in a heap record that it changes in place and never
    // replaces. A parameter that the effect's class has no method for is refused with
    // std::invalid_argument.
    FaceSliderSetting(const int& activeFace, std::string retouchName, int defaultValue,
                      const boost::intrusive_ptr<IEffectSettings>& effect, const std::string& parameter,
                      std::pair<double, double> range)
        : SliderSetting(false), activeFace_(activeFace), retouchName_(std::move(retouchName)),
          defaultValue_(defaultValue)
    {
        SetRange(0.0, 100.0);
        const std::string& classId = effect->GetClassId();
        if (!InvokeEffectHelper::MethodExists(parameter, classId))
            BOOST_THROW_EXCEPTION(std::invalid_argument("Slider Setting(effectID: " + classId +
                                                        ", parameter: " + parameter + ") is not valid!"));
        AddVariable({classId, parameter, range.first, range.second});
        SetValue(defaultValue_);
    }

    void LoadValue(const EffectsSettings& settings) override
    {
        // Settings of another retouch put the slider back to its default, while a package of this
        // retouch without face data leaves it where it stands.
        if (!IsRetouchPackage(retouchName_, settings)) {
            SetValue(defaultValue_);
            return;
        }
        const SettingsEffectFacePackage* package = FacePackageOf(settings);
        if (!package)
            return;
        // The face chosen here wins over the stored one. With activeFace_ at -1 and a stored
        // active face of 1 among two entries, entry 1 is loaded; with activeFace_ at 2 and the
        // same entries, nothing is loaded and the slider keeps its value.
        const int index = activeFace_ >= 0 ? activeFace_ : package->GetActiveFace();
        // Stored indices may name a face the package lacks: that loads nothing.
        if (index < 0 || std::size_t(index) >= package->GetCount() || !package->GetEntries()[std::size_t(index)].effect)
            return;
        SliderSetting::LoadValue(
            PictureCore::EffectSettingsConstList{package->GetEntries()[std::size_t(index)].effect});
    }

private:
    const int& activeFace_;
    std::string retouchName_;
    int defaultValue_;
};

} // namespace

FaceToolsSettings::FaceToolsSettings(const RetouchSettingParams& params, const PictureCore::EffectSettingsList& effects,
                                     FaceEffectsBuilder faceEffectsBuilder)
    : RetouchSetting(params), record_(std::make_unique<FacesRecord>()), effects_(effects),
      faceEffectsBuilder_(std::move(faceEffectsBuilder))
{
    // Checked before anything calls front() on the list, which is undefined when it is empty;
    // InitPainterSettings relies on this too.
    if (effects_.empty())
        BOOST_THROW_EXCEPTION(std::invalid_argument("A face retouch needs an effect"));
    ReplaceIntensitySetting(std::make_unique<FaceSliderSetting>(record_->activeFace, params.name, params.intensity,
                                                                effects_.front(), STRENGTH, std::make_pair(0.0, 1.0)));
    Util::ObjectsConnector::RegisterEmitter(RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL, this,
                                            &FaceToolsSettings::initDrawingTool, false);
}

FaceToolsSettings::~FaceToolsSettings() = default;

void FaceToolsSettings::SetActiveFace(int index)
{
    // -1 stands for no chosen face, and an index outside the list becomes -1: with two faces, 0
    // and 1 pass and 2 does not. It is stored before the try, so the choice stands even if
    // applying it fails.
    record_->activeFace = index >= 0 && std::size_t(index) < record_->faces.size() ? index : -1;
    try {
        ApplyActiveFace();
    } catch (const std::exception& e) {
        LOG(ERROR) << "Choosing the face to retouch: " << e.what();
    }
}

int FaceToolsSettings::GetActiveFace() const
{
    return record_->activeFace;
}

const std::vector<Proc::Face>& FaceToolsSettings::GetFaces() const
{
    return record_->faces;
}

// Kind 0 puts the retouch to rest, 1 asks for the choice tip, and 2 withdraws it so that the next
// 1 may show it again. Other values do nothing.
void FaceToolsSettings::UpdateFaceChoiceTip(int kind)
{
    switch (kind) {
    case 0:
        choiceTipShown_ = false;
        if (detectionState_ != Inactive) {
            detectionState_ = Inactive;
            // A search this retouch began goes on, and its tip with it.
            HideTipOnceSearched();
            emit retouchUpdated();
        }
        break;
    case 1:
        // Asked on every move over the photo: show the choice once, not again while it stands.
        if (record_->faces.size() >= 2 && detectionState_ != Inactive && !choiceTipShown_) {
            detectionState_ = SeveralFaces;
            choiceTipShown_ = true;
            ShowTip(TIP_CONTEXT,
                    Tip(QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::DropDownTip",
                                          "Please choose the face you want to retouch.")),
                    1, 0);
            emit retouchUpdated();
        }
        break;
    case 2:
        // The face retouches share one tip, so it is hidden only while this state says the choice
        // is being asked for; a waiting or failure message stays up.
        if (detectionState_ == SeveralFaces)
            HideTip();
        choiceTipShown_ = false;
        break;
    default:
        break;
    }
}

void FaceToolsSettings::RegisterPaintModes(std::shared_ptr<IPaintTool> paintTool)
{
    // The callback refers to the string that PaintModes() points to, not to a copy, so that string
    // must outlive the callback.
    const std::string& mode = *PaintModes().front();
    paintTool->AddControlWithPainterSettingsToGroup(
        GetControlPane()->GetButtons().front(), mode,
        [this, &mode](const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter) {
            InitPainterSettings(painter, mode);
        });
}

void FaceToolsSettings::LoadValue(const EffectsSettings& settings)
{
    // Kept so that activeFaceChanged goes out only for a real change, and only after the slider
    // has loaded.
    const int previous = record_->activeFace;
    if (const SettingsEffectFacePackage* package = FacePackageOf(settings)) {
        std::vector<Proc::Face> faces;
        try {
            for (std::size_t i = 0; i < package->GetCount(); ++i)
                faces.push_back(package->GetFace<Proc::Face>(i));
        } catch (const std::exception& e) {
            // One unreadable face discards the whole list, since the stored active index counts
            // positions in the complete one.
            LOG(WARNING) << "A stored face retouch holds a damaged face: " << e.what();
            faces.clear();
        }
        // An empty list is accepted only from a package that holds no faces. Three stored faces
        // with a damaged second one give an empty list against a count of 3, so cache and record
        // stay as they were.
        if (!faces.empty() || package->GetCount() == 0) {
            GetCache().SetFaces(faces, GetWorkspaceController(false));
            const int active = package->GetActiveFace();
            // Settled before the base class loads, because the slider picks its entry by this
            // index. A stored 1 among two faces is kept; a stored 2 becomes -1.
            record_->activeFace = active >= 0 && std::size_t(active) < faces.size() ? active : -1;
            if (faces != record_->faces)
                record_->faces = std::move(faces);
        }
    }
    RetouchSetting::LoadValue(settings);
    if (record_->activeFace != previous)
        emit activeFaceChanged(record_->activeFace);
}

void FaceToolsSettings::OnActivated(int reason)
{
    RetouchSetting::OnActivated(reason);
    if (reason == 0) {
        UpdateFaceChoiceTip(0);
    } else if (reason == 1 || reason == 2) {
        ReloadIntensity();
    }
}

void FaceToolsSettings::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // This override stands in for the versions of both bases, so each is called by name. The
    // second also clears the shared cache and, through OnFacesReset, this object's record.
    RetouchSetting::SetWorkspaceController(controller);
    FacesCache::SetWorkspaceController(controller);
}

bool FaceToolsSettings::IsTransparentForUI() const
{
    // Once a search has ended or is under way, its state decides; in Idle and Inactive the answer
    // depends on whether the model file is there.
    switch (detectionState_) {
    case OneFace:
    case SeveralFaces:
        return true;
    case Detecting:
    case NoFaces:
    case DetectionFailed:
        return false;
    default:
        return IsModelPresent(ModelPath());
    }
}

void FaceToolsSettings::InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                                            const std::string& mode)
{
    // Must come first: Inactive refuses every state but Idle, so without this step the detection
    // started below could report nothing.
    SetDetectionState(Idle);
    emit initDrawingTool(this);
    RetouchSetting::InitPainterSettings(painter, mode);
    auto& face = dynamic_cast<PictureCore::SettingsPainterFace&>(*painter);
    face.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    face.SetPresetName(GetName());
    face.SetIsNeedRestoreAlpha(true);
    face.SetDefaultEffect(effects_.front());
    face.SetFaces(record_->faces);
    face.SetActiveFace(record_->activeFace);
    ReloadIntensity();
    StartFaceDetection();
}

EffectsSettings FaceToolsSettings::GetEffectsSettings() const
{
    // Clones, because effects_ is adapted in place to the chosen face and must not change through
    // a caller's settings.
    EffectsSettings settings;
    for (const auto& effect : effects_)
        settings.Effects().push_back(effect->Clone());
    return settings;
}

void FaceToolsSettings::OnFacesReset()
{
    // Index and list are reset together, so the index cannot point past the emptied list.
    record_->activeFace = -1;
    record_->faces.clear();
}

void FaceToolsSettings::SetDetectionState(FaceDetectionState state)
{
    // A search may end after the user has left the tool; its result must not bring a tip back.
    if (detectionState_ == Inactive && state != Idle)
        return;
    QString text;
    int mode = 0;
    int timeout = 0;
    switch (state) {
    case NoFaces:
        text = Tip(NO_FACES_TIP);
        break;
    case OneFace:
        // Success is announced only after a search shown as running. A face already in the cache
        // leads from Idle to OneFace with no text, which hides the tip; after Detecting, the
        // message gets a timeout of 2000 ms.
        if (detectionState_ == Detecting) {
            text = Tip(QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::DropDownTip",
                                         "The face has been successfully found."));
            mode = 1;
            timeout = 2000;
        }
        break;
    case SeveralFaces:
        text = Tip(QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::DropDownTip",
                                     "Please choose the face you want to retouch."));
        mode = 1;
        break;
    case DetectionFailed:
        text = Tip(QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::DropDownTip",
                                     "Downloadable resource file corrupted. Check your internet connection, "
                                     "restart program and try again"));
        break;
    default:
        break;
    }
    detectionState_ = state;
    // Keeps the flag true to what is on screen, so that hovering after SeveralFaces does not show
    // the same tip again.
    choiceTipShown_ = state == SeveralFaces;
    // The waiting message comes with the detection itself (DetectAfterWaitingTip).
    if (state != Detecting) {
        if (text.isEmpty())
            HideTip();
        else
            ShowTip(TIP_CONTEXT, text, mode, timeout);
    }
    emit retouchUpdated();
}

void FaceToolsSettings::StartFaceDetection()
{
    // Any valid result will do, even one without faces. Passing false keeps the face chosen
    // earlier.
    if (HasFaces()) {
        FinishFaceDetection(false);
        return;
    }
    // Two turns of the event loop before the search, so that the waiting tip shows at once.
    QTimer::singleShot(DETECTION_DELAY_MS, this, [this] {
        // Asked again because the cache may have been filled during the delay, by another face
        // retouch or a loaded package.
        if (HasFaces()) {
            FinishFaceDetection(false);
            return;
        }
        if (!IsModelPresent(ModelPath()))
            return;
        SetDetectionState(Detecting);
        DetectAfterWaitingTip(CanvasView(), this, [this] {
            // The path has to be in the cache's settings before the search starts, since SearchOn
            // works on a clone of them.
            SetModelPath(ModelPath());
            DetectFacesThen(this, [this](Search search) { OnSearched(search); });
        });
    });
}

void FaceToolsSettings::OnSearched(Search search)
{
    switch (search) {
    case Search::Done:
        FinishFaceDetection(true);
        break;
    case Search::Failed:
        SetDetectionState(DetectionFailed);
        break;
    case Search::Cancelled:
        // Nothing to report: the next time the tool is chosen it searches again. A tool the user
        // has left stays left.
        if (detectionState_ != Inactive)
            SetDetectionState(Idle);
        break;
    // DetectFacesThen passes on only the outcome of a finished search, so this case has nothing to
    // do.
    case Search::Busy:
        break;
    }
}

void FaceToolsSettings::FinishFaceDetection(bool reset)
{
    const std::size_t count = GetCache().GetDetection().GetFacesCount();
    SetDetectionState(count == 0 ? NoFaces : count == 1 ? OneFace : SeveralFaces);
    // After a new search the old index would name a position in a list that no longer exists.
    if (reset)
        record_->activeFace = -1;
    record_->faces = GetCache().GetDetection().GetFaces();
    // Sent once record_ is filled, so a listener that calls GetFaces gets the new list.
    emit retouchReady();
}

void FaceToolsSettings::ApplyActiveFace()
{
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer =
        GetWorkspaceController(true)->GetVarnelDrawer();
    const auto painter = drawer->GetPainter();
    // A painter of another kind is left alone, but the effects, the slider and the listeners are
    // still brought up to date below.
    if (auto* face = dynamic_cast<PictureCore::SettingsPainterFace*>(painter.get())) {
        face->SetFaces(record_->faces);
        face->SetActiveFace(record_->activeFace);
        drawer->SetPainter(painter, {});
    }
    // The index is checked before it is used: at -1 the effects keep the shape of the last face
    // they were built for.
    if (faceEffectsBuilder_ && record_->activeFace >= 0)
        faceEffectsBuilder_(effects_, record_->faces[std::size_t(record_->activeFace)]);
    ReloadIntensity();
    emit retouchUpdated();
}

void FaceToolsSettings::ReloadIntensity()
{
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    IntensitySetting().LoadValue(controller->GetVarnelDrawer()->GetEffectsSettings(-1));
}

} // namespace Zantro::Varnel::VarnelRetouch
