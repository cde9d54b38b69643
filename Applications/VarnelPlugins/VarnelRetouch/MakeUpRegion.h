#pragma once

#include <EffectParams/Face.h>

#include <opencv2/core/mat.hpp>

#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelRetouch {

// Where on a face each make-up colour belongs, from the face's landmarks: foundation and blusher
// on the skin (not the eyes, brows or lips), eye colour on the irises, eye shadow on the lids,
// eyebrow colour on the brows, lipstick on the lips (not the teeth), hair colour off the face.
// Foundation, blusher, lipstick and eye colour also follow `picture`'s colours (8-bit RGB or RGBA),
// which find the hairline, the teeth and the irises where the landmarks cannot: the skin's tone,
// lips redder than it, and irises darker than the eye's white within the eye's opening.
// The region of the retouch `retouchName` over every face, 255 inside and feathered at its edge
// by a little of the face's size, on an 8-bit mask of the picture's size; 0 over the rest of each
// face's head with its hair, neck and collar, rising to 255 away from every head (round a face the
// detector missed the colour goes where it is brushed). Empty when the retouch has no region on a
// face or there is no face.
cv::Mat MakeUpRegion(const std::string& retouchName, const std::vector<Proc::Face>& faces, const cv::Mat& picture);

// Whether the retouch's colour belongs only on a part of a face (the skin, the eyes, the lids, the
// brows or the lips), so that a photo without faces takes none of it. Hair colour does not.
bool MakeUpOnFacesOnly(const std::string& retouchName);

// Builds the colour tables the regions read the picture through, which OpenCV makes on their first
// use in the process (about 0.15 s), so that a first stroke need not wait for them.
void PrepareMakeUpColours();

} // namespace Zantro::Varnel::VarnelRetouch
