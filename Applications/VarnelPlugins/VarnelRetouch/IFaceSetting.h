#pragma once

#include <EffectParams/Face.h>

#include <vector>

namespace Zantro::Varnel::VarnelRetouch {

// What the face tool sees of a face retouch: its faces, the chosen one and the face hints.
class IFaceSetting
{
public:
    // FaceToolsSettings::FaceDetectionState
    virtual int GetDetectionState() const = 0;
    // An index outside the faces chooses none.
    virtual void SetActiveFace(int index) = 0;
    // -1: none.
    virtual int GetActiveFace() const = 0;
    virtual const std::vector<Proc::Face>& GetFaces() const = 0;
    // 0: the canvas tool goes away; 1: the pointer is over the image; 2: it is off the image.
    virtual void UpdateFaceChoiceTip(int kind) = 0;

protected:
    virtual ~IFaceSetting() = default;
};

} // namespace Zantro::Varnel::VarnelRetouch
