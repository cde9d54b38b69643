/*
 * Describes the effect settings classes to the reflection container, so that code holding just a
 * member name as a string can read and write the value behind it. Initialising one constant at the
 * end runs a function that builds a MetaClass for one settings class after another and hands it
 * over. Plain values bind directly to getter and setter pointers; faces, points, rectangles, crops
 * and gradients go through codec structs that turn them into text and back, wrapped into function
 * objects by small adapter templates. The codecs parse with one shared reader that throws
 * std::invalid_argument on bad text, and a settings setter runs after its text has parsed in full.
 */
#include <EffectParams/BaseSettingsEffectDeepNeuralProcessor.h>
#include <EffectParams/BaseSettingsNeural.h>
#include <EffectParams/BaseSettingsNeuralModel.h>
#include <EffectParams/Face.h>
#include <EffectParams/SettingsEffectAcid.h>
#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectAutoGlareRemove.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectBiColorToning.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectBlendPalette.h>
#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <EffectParams/SettingsEffectBlurBokeh.h>
#include <EffectParams/SettingsEffectBlurMotion.h>
#include <EffectParams/SettingsEffectBlurRadial.h>
#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectCharcoal.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectColorReduce.h>
#include <EffectParams/SettingsEffectColoredGlass.h>
#include <EffectParams/SettingsEffectCompose.h>
#include <EffectParams/SettingsEffectCreateVideo.h>
#include <EffectParams/SettingsEffectCustom.h>
#include <EffectParams/SettingsEffectCutter.h>
#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectDeepAligner.h>
#include <EffectParams/SettingsEffectDeepColorizer.h>
#include <EffectParams/SettingsEffectDeepDenoiser.h>
#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <EffectParams/SettingsEffectDeepLumaUpscaler.h>
#include <EffectParams/SettingsEffectDeepMotionDeblurer.h>
#include <EffectParams/SettingsEffectDeepNeuralFragmentor.h>
#include <EffectParams/SettingsEffectDeepNeuralPredictor.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <EffectParams/SettingsEffectDeepRestorer.h>
#include <EffectParams/SettingsEffectDeepRestorerEx.h>
#include <EffectParams/SettingsEffectDeepSuperResolutor.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <EffectParams/SettingsEffectDetailsEnhanceEx.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectDrawContours.h>
#include <EffectParams/SettingsEffectDrawFace.h>
#include <EffectParams/SettingsEffectDrawShape.h>
#include <EffectParams/SettingsEffectDreamscope.h>
#include <EffectParams/SettingsEffectEdgeRemove.h>
#include <EffectParams/SettingsEffectEmpty.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFaceMask.h>
#include <EffectParams/SettingsEffectFaceRecognition.h>
#include <EffectParams/SettingsEffectFaceRecognitionTrainer.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <EffectParams/SettingsEffectFindContours.h>
#include <EffectParams/SettingsEffectFloodFill.h>
#include <EffectParams/SettingsEffectGradient.h>
#include <EffectParams/SettingsEffectGradientPosterize.h>
#include <EffectParams/SettingsEffectGrayscale.h>
#include <EffectParams/SettingsEffectGuidedFilter.h>
#include <EffectParams/SettingsEffectHistogram.h>
#include <EffectParams/SettingsEffectImplode.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectInverseDiffusion.h>
#include <EffectParams/SettingsEffectMatting.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectRawDecoder.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <EffectParams/SettingsEffectRemapping.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <EffectParams/SettingsEffectSepia.h>
#include <EffectParams/SettingsEffectShade.h>
#include <EffectParams/SettingsEffectShapeMask.h>
#include <EffectParams/SettingsEffectSketch.h>
#include <EffectParams/SettingsEffectSplitToning.h>
#include <EffectParams/SettingsEffectStitcher.h>
#include <EffectParams/SettingsEffectTexture.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <EffectParams/SettingsEffectVideoIO.h>
#include <EffectParams/SettingsEffectVignette.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>

#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureCore/Reflection/MetaClass.h>

#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

// The meta-classes of this library's settings, registered with the engine's reflection container
// when the library loads. Member names are the accessors' names without Get or Is: the names
// presets and sliders use. Values that are not numbers, texts or colours go as the text forms
// below; a class with a member none of them can hold is described in part, for its sliders.
namespace Zantro::Proc {

namespace {

using Reflection::MetaClass;

// Ends a registration: the finished builder chain comes in by value, so it may be a temporary or a
// reference to one, and T is deduced from it. The container then receives a shared_ptr and can
// keep the description beyond this call.
template <class T>
void Add(MetaClass<T> metaClass)
{
    // The parameter is about to go out of scope, so it is moved into the shared object instead of
    // being copied a second time.
    PictureCore::RegisterMetaClass(std::make_shared<MetaClass<T>>(std::move(metaClass)));
}

// Reads whitespace-separated values and throws std::invalid_argument unless all of the text is
// read.
class TextReader
{
public:
    // The stream takes its own copy of the text, so the reader stays valid even if the string
    // passed in is changed or destroyed. The constructor is explicit so that a plain string does
    // not turn into a reader unnoticed.
    explicit TextReader(const std::string& text) : in_(text) {}

    // Reads the next value with the stream's own operator for V, which skips leading whitespace.
    // For std::string that means one word up to the next space. A one-byte V such as std::uint8_t
    // would read a single character, not a number, which is why small numbers are read as int and
    // narrowed by the caller.
    template <class V>
    V Next()
    {
        // V has to be default constructible. The empty value is not handed out on failure, because
        // the throw below comes before the return.
        V value{};
        // The test also fails when a number does not fit V: with a 32-bit int, 3000000000 is
        // reported as damage and not clamped. Missing text fails in the same way, so a value that
        // is cut short cannot come back as zero.
        if (!(in_ >> value))
            throw std::invalid_argument("The text of a value is damaged");
        return value;
    }
    // Closes a parse: the codecs with a fixed or counted layout call it last, so that surplus text
    // is not silently dropped. It has to follow successful reads, because on a stream that has
    // already failed the extraction below fails too and nothing would be thrown.
    void End()
    {
        // Reading one more word succeeds if something other than whitespace is left. So "10 20 "
        // is accepted as a point, while "10 20 30" is refused because of the 30, and "10 20px"
        // because Next stops after 20 and leaves "px".
        std::string rest;
        if (in_ >> rest)
            throw std::invalid_argument("The text of a value goes on after its end");
    }
    // Gives direct access for callers that test the stream themselves: FaceCodec passes it to the
    // face's own operator, and ColorMapCodec loops until extraction fails. It is the same stream
    // Next reads from, so both can be mixed and each goes on where the other stopped.
    std::istringstream& Stream() { return in_; }

private:
    // Holds the read position and the error flags between calls; the order of the calls is
    // therefore the order of the values in the text.
    std::istringstream in_;
};

// Point lists: the count, then x and y of each point.
struct PointsCodec
{
    // Writes to a stream, not to a string, so that EyesCodec can embed a list in a longer text.
    // The points (1,2) and (3,4) give "2 1 2 3 4", and an empty list gives "0". No space follows
    // the last number, so a caller that appends more has to write the separator itself.
    static void Write(std::ostream& out, const Face::Points& points)
    {
        out << points.size();
        for (const Face::Point& point : points)
            out << ' ' << point.x << ' ' << point.y;
    }
    // Takes one list from the reader and leaves what follows unread, because EyesCodec has a pupil
    // after the contour. It does not check for the end of the text; FromText does that for a list
    // that stands alone.
    static Face::Points Read(TextReader& in)
    {
        // The count comes first so that a reader knows where the list stops without a closing
        // mark. With "2 1 2 3 4 7 8" it takes two points and leaves "7 8".
        const std::size_t count = in.Next<std::size_t>();
        // Bounds the loop below, since the count is taken from the text. 1000000 still passes and
        // 1000001 throws. A negative count is caught here too: read into an unsigned type, -1
        // wraps to the largest value.
        if (count > 1'000'000)
            throw std::invalid_argument("A point list is too long");
        Face::Points points;
        // A count larger than the list ends in a throw from Next at the first missing number, as
        // with "3 1 2 3 4", where the third x is absent. A count that is too small leaves numbers
        // over, which the caller has to deal with.
        for (std::size_t i = 0; i < count; ++i) {
            // x is read in a statement of its own because C++ does not fix the order in which
            // function arguments are evaluated. Two Next calls in one argument list could swap x
            // and y.
            const int x = in.Next<int>();
            points.emplace_back(x, in.Next<int>());
        }
        return points;
    }
    // The standalone form of Write; FromText reads back what it returns.
    static std::string ToText(const Face::Points& points)
    {
        std::ostringstream out;
        Write(out, points);
        return out.str();
    }
    // Expects the list to fill the whole text, unlike Read. A text such as "1 5 6 7" yields one
    // point and then throws in End because of the 7.
    static Face::Points FromText(const std::string& text)
    {
        TextReader in(text);
        Face::Points points = Read(in);
        in.End();
        return points;
    }
};

// A single point as x, a space and y, so (10,-5) becomes "10 -5". There is no count in front, so
// this form and that of a one-point list, "1 10 -5", are not interchangeable.
struct PointCodec
{
    // Leaves no space at the end; RectCodec relies on this when it joins two points with one of
    // its own.
    static std::string ToText(const Face::Point& point)
    {
        return std::to_string(point.x) + " " + std::to_string(point.y);
    }
    static Face::Point FromText(const std::string& text)
    {
        TextReader in(text);
        // Taken before the point is built, for the same reason as in the list: the order of
        // argument evaluation is not fixed, and y must be the second number read.
        const int x = in.Next<int>();
        const Face::Point point(x, in.Next<int>());
        in.End();
        return point;
    }
};

// A rectangle held as two points, written as x and y of the first and then x and y of the second:
// (10,20) and (30,40) give "10 20 30 40". The two points are neither ordered nor compared, so they
// come back exactly as they were given.
struct RectCodec
{
    static std::string ToText(const Face::Rect& rect)
    {
        return PointCodec::ToText(rect.first) + " " + PointCodec::ToText(rect.second);
    }
    // Reads all four numbers through one reader. PointCodec::FromText cannot be reused here,
    // because it insists that the text ends after two numbers.
    static Face::Rect FromText(const std::string& text)
    {
        TextReader in(text);
        Face::Rect rect;
        // The four statements fix the reading order and have to match the order ToText writes;
        // swapping two lines would exchange coordinates without an error.
        rect.first.x = in.Next<int>();
        rect.first.y = in.Next<int>();
        rect.second.x = in.Next<int>();
        rect.second.y = in.Next<int>();
        in.End();
        return rect;
    }
};

// A face in the text form of its own stream operators.
struct FaceCodec
{
    // The layout belongs to the face's stream operator, not to this struct, so a change to that
    // operator also changes the texts that can be read back here.
    static std::string ToText(const Face& face)
    {
        std::ostringstream out;
        out << face;
        return out.str();
    }
    // Lets the face's operator take what it needs from the reader's stream and then requires that
    // nothing is left, so two faces in one text are not taken for one.
    static Face FromText(const std::string& text)
    {
        TextReader in(text);
        Face face;
        // The operator reports failure through the stream state, which has to be tested here.
        // Without the test, End would find a failed stream, read nothing and accept the text, and
        // a partly filled face would be returned.
        if (!(in.Stream() >> face))
            throw std::invalid_argument("The text of a face is damaged");
        in.End();
        return face;
    }
};

// Each eye's contour, then its pupil.
struct EyesCodec
{
    // Writes the left eye and then the right, each as a counted contour followed by the pupil's x
    // and y. A left contour (1,2), (3,4) with pupil (2,3) and an empty right contour with pupil
    // (9,9) give "2 1 2 3 4 2 3 0 9 9 ", with a space at the end.
    static std::string ToText(const Face::Eyes& eyes)
    {
        std::ostringstream out;
        // Loops over addresses so that neither eye is copied. This needs GetLeft and GetRight to
        // return references, as the address of a temporary cannot be taken.
        for (const Face::Eye* eye : {&eyes.GetLeft(), &eyes.GetRight()}) {
            PointsCodec::Write(out, eye->GetContour().GetContour());
            // The first space parts the pupil from the contour, which ends without one. The last
            // space parts this eye from the count of the next; after the right eye it is left
            // over, and End accepts it as whitespace.
            out << ' ' << eye->GetPupil().GetPoint().x << ' ' << eye->GetPupil().GetPoint().y << ' ';
        }
        return out.str();
    }
    // Mirrors ToText with one reader for both eyes. The contour's count tells where its points
    // end, so the two numbers after them are known to be the pupil.
    static Face::Eyes FromText(const std::string& text)
    {
        TextReader in(text);
        // Index 0 is the left eye and index 1 the right, matching the order in which ToText writes
        // them and the argument order at the end.
        Face::Eye eyes[2];
        for (Face::Eye& eye : eyes) {
            // Has to be read before the pupil, because the count at its head decides how many
            // numbers come in between. An empty contour is a plain "0" and is valid.
            const Face::Points contour = PointsCodec::Read(in);
            const int x = in.Next<int>();
            eye = Face::Eye(Face::FaceItemBase(contour), Face::Pupil(x, in.Next<int>()));
        }
        in.End();
        return Face::Eyes(eyes[0], eyes[1]);
    }
};

// The four margins of a crop in the order left, right, top, bottom. "5 6 7 8" therefore means 5
// left, 6 right, 7 top and 8 bottom, not the left, top, right, bottom order that rectangles often
// use.
struct CropCodec
{
    static std::string ToText(const CropInfo& crop)
    {
        std::ostringstream out;
        out << crop.left << ' ' << crop.right << ' ' << crop.top << ' ' << crop.bottom;
        return out.str();
    }
    // Each margin is read in its own statement so that the order is certain. It must stay the same
    // as in ToText: the four values have one type, so an exchange would go unnoticed.
    static CropInfo FromText(const std::string& text)
    {
        TextReader in(text);
        CropInfo crop;
        crop.left = in.Next<std::uint32_t>();
        crop.right = in.Next<std::uint32_t>();
        crop.top = in.Next<std::uint32_t>();
        crop.bottom = in.Next<std::uint32_t>();
        in.End();
        return crop;
    }
};

// Gradient stops: each position (0 to 255) and its colour.
struct ColorMapCodec
{
    using Map = std::map<std::uint8_t, Color>;
    // std::map iterates by ascending key, so the same stops give the same text in whatever order
    // they were inserted. No count is written; the text ends when the stops do, and an empty map
    // gives an empty text.
    static std::string ToText(const Map& map)
    {
        std::ostringstream out;
        // The cast to int matters because streams treat std::uint8_t as a character: position 65
        // would come out as the letter A. The colour's text has to be one word without spaces,
        // since FromText takes it with a single Next.
        for (const auto& [position, colour] : map)
            out << int(position) << ' ' << Reflection::ColorToText(colour) << ' ';
        return out.str();
    }
    // Reads pairs of position and colour until no further position can be extracted, then looks at
    // why the loop stopped. An empty text gives an empty map. The stops may come in any order, as
    // the map sorts them.
    static Map FromText(const std::string& text)
    {
        TextReader in(text);
        Map map;
        // Read as int so that digits are parsed as a number and values outside the byte range can
        // still be recognised.
        int position = 0;
        while (in.Stream() >> position) {
            // Has to come before the narrowing below: as a std::uint8_t, 256 would become 0 and
            // overwrite the stop at that position.
            if (position < 0 || position > 255)
                throw std::invalid_argument("A gradient stop lies outside 0 to 255");
            // Assigning through the index means that a repeated position replaces the earlier
            // colour instead of failing. A position with no colour after it throws in Next.
            map[std::uint8_t(position)] = Reflection::ColorFromText(in.Next<std::string>());
        }
        // End is no use here, because the loop leaves the stream in a failed state. Reaching the
        // end of the text is the normal way out; stopping earlier means something that is not a
        // number stood where a position was due, as with "red".
        if (!in.Stream().eof())
            throw std::invalid_argument("The text of a gradient is damaged");
        return map;
    }
};

// Turns a getter into the function object that Text expects. The codec is named by the caller,
// while T and R are deduced from the member pointer, so R may be a value or a reference. For an
// inherited accessor T is the base class that declares it; a function taking that base also
// accepts the derived settings.
template <class Codec, class T, class R>
std::function<std::string(const T&)> Writer(R (T::*get)() const)
{
    // Captures the member pointer by value, so the function object depends on nothing that ends
    // with this call. The object is supplied anew at each use.
    return [get](const T& object) {
        // If the getter returns by value, the temporary lives until the whole expression is done,
        // so the codec may take it by reference.
        return Codec::ToText((object.*get)());
    };
}

// The counterpart of Writer for setters; P may be a value or a const reference. The text is parsed
// before the setter is called, so a text that makes the codec throw leaves the object as it was.
// Writer and Reader of one member have to name the same codec, or the text written could not be
// read back.
template <class Codec, class T, class P>
std::function<void(T&, const std::string&)> Reader(void (T::*set)(P))
{
    return [set](T& object, const std::string& text) {
        (object.*set)(Codec::FromText(text));
    };
}

// Gives a list member as one text per element, in list order. The elements are not joined, because
// their texts may contain spaces themselves. An empty list yields no texts. The getter has to
// return a const reference to a vector, or the signature does not match.
template <class Codec, class T, class V>
std::function<std::vector<std::string>(const T&)> ListWriter(const std::vector<V>& (T::*get)() const)
{
    return [get](const T& object) {
        std::vector<std::string> texts;
        for (const V& value : (object.*get)())
            texts.push_back(Codec::ToText(value));
        return texts;
    };
}

// Converts the texts to values and passes them to the setter in a single call, so the new list is
// handed over as a whole, not element by element. No texts means that the setter receives an empty
// vector.
template <class Codec, class T, class V>
std::function<void(T&, const std::vector<std::string>&)> ListReader(void (T::*set)(const std::vector<V>&))
{
    // The local vector is filled first. If the third of five texts is damaged, the exception
    // leaves this function before the setter runs and the object keeps its old list.
    return [set](T& object, const std::vector<std::string>& texts) {
        std::vector<V> values;
        for (const std::string& text : texts)
            values.push_back(Codec::FromText(text));
        (object.*set)(values);
    };
}

// A member of the shape mask a vignette or tilt-shift holds.
template <class T>
std::function<double(const T&)> MaskGet(double (SettingsEffectShapeMask::*get)() const)
{
    // Fetches the mask from the object at each call and keeps no copy, so a mask replaced through
    // Alpha shows up in the next read. T has to be given by the caller, since the mask accessor
    // says nothing about the class that holds the mask.
    return [get](const T& object) {
        return (object.GetAlpha().*get)();
    };
}

// Changes one value of the held mask by copying the mask, altering the copy and storing it again.
// The other mask values therefore survive: setting the width keeps the height, position and angle.
template <class T>
std::function<void(T&, double)> MaskSet(void (SettingsEffectShapeMask::*set)(double))
{
    return [set](T& object, double value) {
        // A copy is needed because the value is to go back through SetAlpha; the holder's own
        // setter thus sees the change like a replacement of the whole mask.
        SettingsEffectShapeMask mask = object.GetAlpha();
        (mask.*set)(value);
        // Without this call the new value would vanish with the local copy.
        object.SetAlpha(mask);
    };
}

// Builds the descriptions one after another, each in a chain that ends in Add. The member names
// are plain strings, so the compiler does not notice when a name and its accessors do not belong
// together. When copying a block, change the class in the MetaClass argument as well as in the
// accessors.
void RegisterMetaClasses()
{
    // The plain pattern, which most blocks below follow: a name, a getter and a setter, with the
    // value type coming from the accessors. Such names recur across classes, as Radius and Sigma
    // do, because each description covers one class.
    Add(MetaClass<SettingsEffectAcid>(true)
            .Member("Radius", &SettingsEffectAcid::GetRadius, &SettingsEffectAcid::SetRadius)
            .Member("Sigma", &SettingsEffectAcid::GetSigma, &SettingsEffectAcid::SetSigma));
    Add(MetaClass<SettingsEffectAutoEnhance>(true).Member("Intensity", &SettingsEffectAutoEnhance::GetIntensity,
                                                          &SettingsEffectAutoEnhance::SetIntensity));
    // The face, with everything its stream operator writes, is one member. Changing a single part
    // of it through reflection means writing the complete face text again.
    Add(MetaClass<SettingsEffectAutoGlareRemove>(true).Text(
        "Face", Writer<FaceCodec>(&SettingsEffectAutoGlareRemove::GetFace),
        Reader<FaceCodec>(&SettingsEffectAutoGlareRemove::SetFace)));
    Add(MetaClass<SettingsEffectBalanceLuma>(true)
            .Member("Shadows", &SettingsEffectBalanceLuma::GetShadows, &SettingsEffectBalanceLuma::SetShadows)
            .Member("Highlights", &SettingsEffectBalanceLuma::GetHighlights, &SettingsEffectBalanceLuma::SetHighlights)
            .Member("Exposure", &SettingsEffectBalanceLuma::GetExposure, &SettingsEffectBalanceLuma::SetExposure)
            .Member("AutoContrast", &SettingsEffectBalanceLuma::GetAutoContrast,
                    &SettingsEffectBalanceLuma::SetAutoContrast));
    // Uses the same two names as the split toning below, but the two classes are described
    // separately and keep their own colours.
    Add(MetaClass<SettingsEffectBiColorToning>(true)
            .Member("ColorFirst", &SettingsEffectBiColorToning::GetColorFirst,
                    &SettingsEffectBiColorToning::SetColorFirst)
            .Member("ColorSecond", &SettingsEffectBiColorToning::GetColorSecond,
                    &SettingsEffectBiColorToning::SetColorSecond));
    Add(MetaClass<SettingsEffectBlackWhite>(true)
            .Member("Threshold", &SettingsEffectBlackWhite::GetThreshold, &SettingsEffectBlackWhite::SetThreshold)
            .Member("Black", &SettingsEffectBlackWhite::GetBlack, &SettingsEffectBlackWhite::SetBlack)
            .Member("White", &SettingsEffectBlackWhite::GetWhite, &SettingsEffectBlackWhite::SetWhite));
    // The palette travels as one text of stops. Alpha is an ordinary member here, whereas in the
    // tilt-shift and the vignette the same name stands for a whole nested shape mask.
    Add(MetaClass<SettingsEffectBlendPalette>(true)
            .Text("Palette", Writer<ColorMapCodec>(&SettingsEffectBlendPalette::GetPalette),
                  Reader<ColorMapCodec>(&SettingsEffectBlendPalette::SetPalette))
            .Member("Alpha", &SettingsEffectBlendPalette::GetAlpha, &SettingsEffectBlendPalette::SetAlpha)
            .Member("PositionX", &SettingsEffectBlendPalette::GetPositionX, &SettingsEffectBlendPalette::SetPositionX)
            .Member("PositionY", &SettingsEffectBlendPalette::GetPositionY, &SettingsEffectBlendPalette::SetPositionY));
    Add(MetaClass<SettingsEffectBlurAdaptive>(true)
            .Member("Radius", &SettingsEffectBlurAdaptive::GetRadius, &SettingsEffectBlurAdaptive::SetRadius)
            .Member("Sigma", &SettingsEffectBlurAdaptive::GetSigma, &SettingsEffectBlurAdaptive::SetSigma));
    // Bokeh is a complete SettingsEffectVideoGenerator inside this object, so it is bound with
    // Nested and the inner class is named explicitly. That class has its own description further
    // down, with its prefix, name and folder path.
    Add(MetaClass<SettingsEffectBlurBokeh>(true)
            .Nested<SettingsEffectVideoGenerator>("Bokeh", &SettingsEffectBlurBokeh::GetBokeh,
                                                  &SettingsEffectBlurBokeh::SetBokeh)
            .Member("Size", &SettingsEffectBlurBokeh::GetSize, &SettingsEffectBlurBokeh::SetSize)
            .Member("BokehGain", &SettingsEffectBlurBokeh::GetBokehGain, &SettingsEffectBlurBokeh::SetBokehGain)
            .Member("ImageGain", &SettingsEffectBlurBokeh::GetImageGain, &SettingsEffectBlurBokeh::SetImageGain)
            .Member("Strength", &SettingsEffectBlurBokeh::GetStrength, &SettingsEffectBlurBokeh::SetStrength)
            .Member("Threshold", &SettingsEffectBlurBokeh::GetThreshold, &SettingsEffectBlurBokeh::SetThreshold)
            .Member("BokehThreshold", &SettingsEffectBlurBokeh::GetBokehThreshold,
                    &SettingsEffectBlurBokeh::SetBokehThreshold)
            .Member("ImageThreshold", &SettingsEffectBlurBokeh::GetImageThreshold,
                    &SettingsEffectBlurBokeh::SetImageThreshold));
    // Radius and Sigma carry the same names as in the other blurs; Angle is what this description
    // adds.
    Add(MetaClass<SettingsEffectBlurMotion>(true)
            .Member("Radius", &SettingsEffectBlurMotion::GetRadius, &SettingsEffectBlurMotion::SetRadius)
            .Member("Sigma", &SettingsEffectBlurMotion::GetSigma, &SettingsEffectBlurMotion::SetSigma)
            .Member("Angle", &SettingsEffectBlurMotion::GetAngle, &SettingsEffectBlurMotion::SetAngle));
    Add(MetaClass<SettingsEffectBlurRadial>(true)
            .Member("Mode", &SettingsEffectBlurRadial::GetMode, &SettingsEffectBlurRadial::SetMode)
            .Member("X", &SettingsEffectBlurRadial::GetX, &SettingsEffectBlurRadial::SetX)
            .Member("Y", &SettingsEffectBlurRadial::GetY, &SettingsEffectBlurRadial::SetY)
            .Member("Strength", &SettingsEffectBlurRadial::GetStrength, &SettingsEffectBlurRadial::SetStrength)
            .Member("Angle", &SettingsEffectBlurRadial::GetAngle, &SettingsEffectBlurRadial::SetAngle));
    Add(MetaClass<SettingsEffectCLAHE>(true).Member("ClipLimit", &SettingsEffectCLAHE::GetClipLimit,
                                                    &SettingsEffectCLAHE::SetClipLimit));
    Add(MetaClass<SettingsEffectCharcoal>(true)
            .Member("Radius", &SettingsEffectCharcoal::GetRadius, &SettingsEffectCharcoal::SetRadius)
            .Member("Sigma", &SettingsEffectCharcoal::GetSigma, &SettingsEffectCharcoal::SetSigma));
    // The three members are independent entries, so one can be written without touching the other
    // two.
    Add(MetaClass<SettingsEffectColorBalanceAuto>(true)
            .Member("WhiteBalance", &SettingsEffectColorBalanceAuto::GetWhiteBalance,
                    &SettingsEffectColorBalanceAuto::SetWhiteBalance)
            .Member("LightBalance", &SettingsEffectColorBalanceAuto::GetLightBalance,
                    &SettingsEffectColorBalanceAuto::SetLightBalance)
            .Member("Exposure", &SettingsEffectColorBalanceAuto::GetExposure,
                    &SettingsEffectColorBalanceAuto::SetExposure));
    Add(MetaClass<SettingsEffectColorReduce>(true)
            .Member("Threshold", &SettingsEffectColorReduce::GetThreshold, &SettingsEffectColorReduce::SetThreshold)
            .Member("ReducedColor", &SettingsEffectColorReduce::GetReducedColor,
                    &SettingsEffectColorReduce::SetReducedColor));
    Add(MetaClass<SettingsEffectColoredGlass>(true)
            .Member("Color", &SettingsEffectColoredGlass::GetColor, &SettingsEffectColoredGlass::SetColor)
            .Member("Alpha", &SettingsEffectColoredGlass::GetAlpha, &SettingsEffectColoredGlass::SetAlpha));
    Add(MetaClass<SettingsEffectCompose>(true).Member("Operator", &SettingsEffectCompose::GetOperator,
                                                      &SettingsEffectCompose::SetOperator));
    Add(MetaClass<SettingsEffectCreateVideo>(true)
            .Member("Width", &SettingsEffectCreateVideo::GetWidth, &SettingsEffectCreateVideo::SetWidth)
            .Member("Height", &SettingsEffectCreateVideo::GetHeight, &SettingsEffectCreateVideo::SetHeight)
            .Member("Color", &SettingsEffectCreateVideo::GetColor, &SettingsEffectCreateVideo::SetColor));
    // The overlap names return in the stitcher, and the patch size has its counterpart there in
    // the frame size. The stitcher also has a crop text, which this description lacks.
    Add(MetaClass<SettingsEffectCutter>(true)
            .Member("PatchWidth", &SettingsEffectCutter::GetPatchWidth, &SettingsEffectCutter::SetPatchWidth)
            .Member("PatchHeight", &SettingsEffectCutter::GetPatchHeight, &SettingsEffectCutter::SetPatchHeight)
            .Member("OverlapX", &SettingsEffectCutter::GetOverlapX, &SettingsEffectCutter::SetOverlapX)
            .Member("OverlapY", &SettingsEffectCutter::GetOverlapY, &SettingsEffectCutter::SetOverlapY)
            .Member("PadMode", &SettingsEffectCutter::GetPadMode, &SettingsEffectCutter::SetPadMode)
            .Member("PadColor", &SettingsEffectCutter::GetPadColor, &SettingsEffectCutter::SetPadColor));
    Add(MetaClass<SettingsEffectDeepAdjuster>(true)
            .Member("Brightness", &SettingsEffectDeepAdjuster::GetBrightness,
                    &SettingsEffectDeepAdjuster::SetBrightness)
            .Member("Contrast", &SettingsEffectDeepAdjuster::GetContrast, &SettingsEffectDeepAdjuster::SetContrast)
            .Member("Saturation", &SettingsEffectDeepAdjuster::GetSaturation,
                    &SettingsEffectDeepAdjuster::SetSaturation)
            .Member("Exposure", &SettingsEffectDeepAdjuster::GetExposure, &SettingsEffectDeepAdjuster::SetExposure)
            .Member("Shadows", &SettingsEffectDeepAdjuster::GetShadows, &SettingsEffectDeepAdjuster::SetShadows)
            .Member("Highlights", &SettingsEffectDeepAdjuster::GetHighlights,
                    &SettingsEffectDeepAdjuster::SetHighlights)
            .Member("ModelPath", &SettingsEffectDeepAdjuster::GetModelPath, &SettingsEffectDeepAdjuster::SetModelPath));
    // The flag's getter begins with Is instead of Get, so its prefix is dropped to form the name
    // HorizonDetected. Angle and the flag are separate members; writing the angle here does not go
    // through the flag's setter.
    Add(MetaClass<SettingsEffectDeepAligner>(true)
            .Member("Angle", &SettingsEffectDeepAligner::GetAngle, &SettingsEffectDeepAligner::SetAngle)
            .Member("HorizonDetected", &SettingsEffectDeepAligner::IsHorizonDetected,
                    &SettingsEffectDeepAligner::SetHorizonDetected)
            .Member("ModelPath", &SettingsEffectDeepAligner::GetModelPath, &SettingsEffectDeepAligner::SetModelPath));
    Add(MetaClass<SettingsEffectDeepColorizer>(true).Member("ModelPath", &SettingsEffectDeepColorizer::GetModelPath,
                                                            &SettingsEffectDeepColorizer::SetModelPath));
    // The channel count, the two limits and the model path form a set that recurs under the same
    // names in the enhancer, the luma upscaler and the neural processor. A name changed in one of
    // them should be changed in the others if callers treat them alike.
    Add(MetaClass<SettingsEffectDeepDenoiser>(true)
            .Member("Channels", &SettingsEffectDeepDenoiser::GetChannels, &SettingsEffectDeepDenoiser::SetChannels)
            .Member("WidthLimit", &SettingsEffectDeepDenoiser::GetWidthLimit,
                    &SettingsEffectDeepDenoiser::SetWidthLimit)
            .Member("HeightLimit", &SettingsEffectDeepDenoiser::GetHeightLimit,
                    &SettingsEffectDeepDenoiser::SetHeightLimit)
            .Member("ModelPath", &SettingsEffectDeepDenoiser::GetModelPath, &SettingsEffectDeepDenoiser::SetModelPath));
    Add(MetaClass<SettingsEffectDeepEnhancer>(true)
            .Member("Channels", &SettingsEffectDeepEnhancer::GetChannels, &SettingsEffectDeepEnhancer::SetChannels)
            .Member("WidthLimit", &SettingsEffectDeepEnhancer::GetWidthLimit,
                    &SettingsEffectDeepEnhancer::SetWidthLimit)
            .Member("HeightLimit", &SettingsEffectDeepEnhancer::GetHeightLimit,
                    &SettingsEffectDeepEnhancer::SetHeightLimit)
            .Member("ModelPath", &SettingsEffectDeepEnhancer::GetModelPath, &SettingsEffectDeepEnhancer::SetModelPath));
    Add(MetaClass<SettingsEffectDeepLumaUpscaler>(true)
            .Member("Channels", &SettingsEffectDeepLumaUpscaler::GetChannels,
                    &SettingsEffectDeepLumaUpscaler::SetChannels)
            .Member("WidthLimit", &SettingsEffectDeepLumaUpscaler::GetWidthLimit,
                    &SettingsEffectDeepLumaUpscaler::SetWidthLimit)
            .Member("HeightLimit", &SettingsEffectDeepLumaUpscaler::GetHeightLimit,
                    &SettingsEffectDeepLumaUpscaler::SetHeightLimit)
            .Member("ModelPath", &SettingsEffectDeepLumaUpscaler::GetModelPath,
                    &SettingsEffectDeepLumaUpscaler::SetModelPath));
    Add(MetaClass<SettingsEffectDeepMotionDeblurer>(true).Member(
        "ModelPath", &SettingsEffectDeepMotionDeblurer::GetModelPath, &SettingsEffectDeepMotionDeblurer::SetModelPath));
    // Lists the same four members as the predictor in the next block. The two differ in class and
    // in the flag given to MetaClass, so a member added to one is not added to the other.
    Add(MetaClass<SettingsEffectDeepNeuralFragmentor>(true)
            .Member("PatchWidth", &SettingsEffectDeepNeuralFragmentor::GetPatchWidth,
                    &SettingsEffectDeepNeuralFragmentor::SetPatchWidth)
            .Member("PatchHeight", &SettingsEffectDeepNeuralFragmentor::GetPatchHeight,
                    &SettingsEffectDeepNeuralFragmentor::SetPatchHeight)
            .Member("NumChannels", &SettingsEffectDeepNeuralFragmentor::GetNumChannels,
                    &SettingsEffectDeepNeuralFragmentor::SetNumChannels)
            .Member("SwapRB", &SettingsEffectDeepNeuralFragmentor::GetSwapRB,
                    &SettingsEffectDeepNeuralFragmentor::SetSwapRB));
    Add(MetaClass<SettingsEffectDeepNeuralPredictor>(false)
            .Member("PatchWidth", &SettingsEffectDeepNeuralPredictor::GetPatchWidth,
                    &SettingsEffectDeepNeuralPredictor::SetPatchWidth)
            .Member("PatchHeight", &SettingsEffectDeepNeuralPredictor::GetPatchHeight,
                    &SettingsEffectDeepNeuralPredictor::SetPatchHeight)
            .Member("NumChannels", &SettingsEffectDeepNeuralPredictor::GetNumChannels,
                    &SettingsEffectDeepNeuralPredictor::SetNumChannels)
            .Member("SwapRB", &SettingsEffectDeepNeuralPredictor::GetSwapRB,
                    &SettingsEffectDeepNeuralPredictor::SetSwapRB));
    Add(MetaClass<SettingsEffectDeepNeuralProcessor>(true)
            .Member("Channels", &SettingsEffectDeepNeuralProcessor::GetChannels,
                    &SettingsEffectDeepNeuralProcessor::SetChannels)
            .Member("WidthLimit", &SettingsEffectDeepNeuralProcessor::GetWidthLimit,
                    &SettingsEffectDeepNeuralProcessor::SetWidthLimit)
            .Member("HeightLimit", &SettingsEffectDeepNeuralProcessor::GetHeightLimit,
                    &SettingsEffectDeepNeuralProcessor::SetHeightLimit)
            .Member("ModelPath", &SettingsEffectDeepNeuralProcessor::GetModelPath,
                    &SettingsEffectDeepNeuralProcessor::SetModelPath));
    Add(MetaClass<SettingsEffectDeepRestorer>(true).Member("ModelPath", &SettingsEffectDeepRestorer::GetModelPath,
                                                           &SettingsEffectDeepRestorer::SetModelPath));
    // The overlaps are single numbers, while the crop's four margins go together as one text in
    // CropCodec's order. Setting one margin therefore means writing all four.
    Add(MetaClass<SettingsEffectDeepRestorerEx>(true)
            .Member("OverlapX", &SettingsEffectDeepRestorerEx::GetOverlapX, &SettingsEffectDeepRestorerEx::SetOverlapX)
            .Member("OverlapY", &SettingsEffectDeepRestorerEx::GetOverlapY, &SettingsEffectDeepRestorerEx::SetOverlapY)
            .Text("CropInfo", Writer<CropCodec>(&SettingsEffectDeepRestorerEx::GetCropInfo),
                  Reader<CropCodec>(&SettingsEffectDeepRestorerEx::SetCropInfo)));
    Add(MetaClass<SettingsEffectDeepSuperResolutor>(true).Member(
        "ModelPath", &SettingsEffectDeepSuperResolutor::GetModelPath, &SettingsEffectDeepSuperResolutor::SetModelPath));
    Add(MetaClass<SettingsEffectDetailsEnhance>(true).Member("Strength", &SettingsEffectDetailsEnhance::GetStrength,
                                                             &SettingsEffectDetailsEnhance::SetStrength));
    Add(MetaClass<SettingsEffectDetailsEnhanceEx>(true).Member("Strength", &SettingsEffectDetailsEnhanceEx::GetStrength,
                                                               &SettingsEffectDetailsEnhanceEx::SetStrength));
    // Start and end are four separate numbers, not two point texts, so a caller can move one
    // coordinate alone.
    Add(MetaClass<SettingsEffectDirectionalAreaDeformation>(true)
            .Member("Strength", &SettingsEffectDirectionalAreaDeformation::GetStrength,
                    &SettingsEffectDirectionalAreaDeformation::SetStrength)
            .Member("FromX", &SettingsEffectDirectionalAreaDeformation::GetFromX,
                    &SettingsEffectDirectionalAreaDeformation::SetFromX)
            .Member("FromY", &SettingsEffectDirectionalAreaDeformation::GetFromY,
                    &SettingsEffectDirectionalAreaDeformation::SetFromY)
            .Member("ToX", &SettingsEffectDirectionalAreaDeformation::GetToX,
                    &SettingsEffectDirectionalAreaDeformation::SetToX)
            .Member("ToY", &SettingsEffectDirectionalAreaDeformation::GetToY,
                    &SettingsEffectDirectionalAreaDeformation::SetToY)
            .Member("Size", &SettingsEffectDirectionalAreaDeformation::GetSize,
                    &SettingsEffectDirectionalAreaDeformation::SetSize));
    // The offset is likewise split into two numbers, so no codec is involved in this block.
    Add(MetaClass<SettingsEffectDrawContours>(false)
            .Member("Color", &SettingsEffectDrawContours::GetColor, &SettingsEffectDrawContours::SetColor)
            .Member("ContourIndex", &SettingsEffectDrawContours::GetContourIndex,
                    &SettingsEffectDrawContours::SetContourIndex)
            .Member("Thickness", &SettingsEffectDrawContours::GetThickness, &SettingsEffectDrawContours::SetThickness)
            .Member("LineType", &SettingsEffectDrawContours::GetLineType, &SettingsEffectDrawContours::SetLineType)
            .Member("OffsetX", &SettingsEffectDrawContours::GetOffsetX, &SettingsEffectDrawContours::SetOffsetX)
            .Member("OffsetY", &SettingsEffectDrawContours::GetOffsetY, &SettingsEffectDrawContours::SetOffsetY));
    // Faces is a list, bound with Texts: three faces give three strings, and writing the member
    // replaces the list as a whole. The same codec stands in ListWriter and ListReader, which
    // keeps both directions in step.
    Add(MetaClass<SettingsEffectDrawFace>(true)
            .Texts("Faces", ListWriter<FaceCodec>(&SettingsEffectDrawFace::GetFaces),
                   ListReader<FaceCodec>(&SettingsEffectDrawFace::SetFaces))
            .Member("FaceModelPath", &SettingsEffectDrawFace::GetFaceModelPath,
                    &SettingsEffectDrawFace::SetFaceModelPath)
            .Member("Thickness", &SettingsEffectDrawFace::GetThickness, &SettingsEffectDrawFace::SetThickness)
            .Member("ColorOutline", &SettingsEffectDrawFace::GetColorOutline, &SettingsEffectDrawFace::SetColorOutline)
            .Member("ColorEyebrows", &SettingsEffectDrawFace::GetColorEyebrows,
                    &SettingsEffectDrawFace::SetColorEyebrows)
            .Member("ColorNose", &SettingsEffectDrawFace::GetColorNose, &SettingsEffectDrawFace::SetColorNose)
            .Member("ColorEyes", &SettingsEffectDrawFace::GetColorEyes, &SettingsEffectDrawFace::SetColorEyes)
            .Member("ColorMouthOuter", &SettingsEffectDrawFace::GetColorMouthOuter,
                    &SettingsEffectDrawFace::SetColorMouthOuter)
            .Member("ColorMouthInner", &SettingsEffectDrawFace::GetColorMouthInner,
                    &SettingsEffectDrawFace::SetColorMouthInner)
            .Member("ColorRect", &SettingsEffectDrawFace::GetColorRect, &SettingsEffectDrawFace::SetColorRect));
    // The centre is one text such as "120 80", so both coordinates change together. The flood fill
    // below instead exposes its point as the separate numbers X and Y.
    Add(MetaClass<SettingsEffectDrawShape>(true)
            .Member("Type", &SettingsEffectDrawShape::GetType, &SettingsEffectDrawShape::SetType)
            .Member("Color", &SettingsEffectDrawShape::GetColor, &SettingsEffectDrawShape::SetColor)
            .Member("Thickness", &SettingsEffectDrawShape::GetThickness, &SettingsEffectDrawShape::SetThickness)
            .Text("CenterPoint", Writer<PointCodec>(&SettingsEffectDrawShape::GetCenterPoint),
                  Reader<PointCodec>(&SettingsEffectDrawShape::SetCenterPoint))
            .Member("Angle", &SettingsEffectDrawShape::GetAngle, &SettingsEffectDrawShape::SetAngle)
            .Member("StartAngle", &SettingsEffectDrawShape::GetStartAngle, &SettingsEffectDrawShape::SetStartAngle)
            .Member("EndAngle", &SettingsEffectDrawShape::GetEndAngle, &SettingsEffectDrawShape::SetEndAngle)
            .Member("Width", &SettingsEffectDrawShape::GetWidth, &SettingsEffectDrawShape::SetWidth)
            .Member("Height", &SettingsEffectDrawShape::GetHeight, &SettingsEffectDrawShape::SetHeight));
    // The model is described by several separate texts and a flag, and the denoising values are
    // entries of their own, so none of this needs a codec.
    Add(MetaClass<SettingsEffectDreamscope>(true)
            .Member("ModelsPath", &SettingsEffectDreamscope::GetModelsPath, &SettingsEffectDreamscope::SetModelsPath)
            .Member("ModelName", &SettingsEffectDreamscope::GetModelName, &SettingsEffectDreamscope::SetModelName)
            .Member("ModelSuffix", &SettingsEffectDreamscope::GetModelSuffix, &SettingsEffectDreamscope::SetModelSuffix)
            .Member("Model64Bit", &SettingsEffectDreamscope::GetModel64Bit, &SettingsEffectDreamscope::SetModel64Bit)
            .Member("WorkingSize", &SettingsEffectDreamscope::GetWorkingSize, &SettingsEffectDreamscope::SetWorkingSize)
            .Member("DenoiseChroma", &SettingsEffectDreamscope::GetDenoiseChroma,
                    &SettingsEffectDreamscope::SetDenoiseChroma)
            .Member("DenoiseBlurRadius", &SettingsEffectDreamscope::GetDenoiseBlurRadius,
                    &SettingsEffectDreamscope::SetDenoiseBlurRadius)
            .Member("DenoiseBlurSigma", &SettingsEffectDreamscope::GetDenoiseBlurSigma,
                    &SettingsEffectDreamscope::SetDenoiseBlurSigma));
    // Two texts of four numbers lie side by side here with different meanings. "1 2 3 4" is left
    // 1, right 2, top 3, bottom 4 as CropInfo, but the points (1,2) and (3,4) as Points. Both
    // codecs accept such a text, so an exchange of the two would not raise an error.
    Add(MetaClass<SettingsEffectEdgeRemove>(true)
            .Text("CropInfo", Writer<CropCodec>(&SettingsEffectEdgeRemove::GetCropInfo),
                  Reader<CropCodec>(&SettingsEffectEdgeRemove::SetCropInfo))
            .Text("Points", Writer<RectCodec>(&SettingsEffectEdgeRemove::GetPoints),
                  Reader<RectCodec>(&SettingsEffectEdgeRemove::SetPoints))
            .Member("Radius", &SettingsEffectEdgeRemove::GetRadius, &SettingsEffectEdgeRemove::SetRadius)
            .Member("MaxValue", &SettingsEffectEdgeRemove::GetMaxValue, &SettingsEffectEdgeRemove::SetMaxValue));
    // Has no members but is registered all the same, so that the container has a description for
    // this class too.
    Add(MetaClass<SettingsEffectEmpty>(true));
    // Both eyes form one text, left before right. There is no entry for a single eye, so changing
    // one means writing the other again as well.
    Add(MetaClass<SettingsEffectEyeExtending>(true)
            .Text("Eyes", Writer<EyesCodec>(&SettingsEffectEyeExtending::GetEyes),
                  Reader<EyesCodec>(&SettingsEffectEyeExtending::SetEyes))
            .Member("Strength", &SettingsEffectEyeExtending::GetStrength, &SettingsEffectEyeExtending::SetStrength));
    // The detected faces are bound as a list, with one text per face in FaceCodec's form. That is
    // the form the face drawing uses for its Faces member, so the texts of one can be given to the
    // other.
    Add(MetaClass<SettingsEffectFaceDetection>(true)
            .Member("FaceModelPath", &SettingsEffectFaceDetection::GetFaceModelPath,
                    &SettingsEffectFaceDetection::SetFaceModelPath)
            .Texts("Faces", ListWriter<FaceCodec>(&SettingsEffectFaceDetection::GetFaces),
                   ListReader<FaceCodec>(&SettingsEffectFaceDetection::SetFaces)));
    // Holds a single face, hence Text and not Texts; the string has the same form as one element
    // of a Faces list.
    Add(MetaClass<SettingsEffectFaceMask>(true)
            .Text("Face", Writer<FaceCodec>(&SettingsEffectFaceMask::GetFace),
                  Reader<FaceCodec>(&SettingsEffectFaceMask::SetFace))
            .Member("Mode", &SettingsEffectFaceMask::GetMode, &SettingsEffectFaceMask::SetMode)
            .Member("UseBlur", &SettingsEffectFaceMask::GetUseBlur, &SettingsEffectFaceMask::SetUseBlur)
            .Member("FaceModelPath", &SettingsEffectFaceMask::GetFaceModelPath,
                    &SettingsEffectFaceMask::SetFaceModelPath));
    // The rectangle goes through RectCodec as the x and y of two points. The second pair is a
    // point, not a width and height.
    Add(MetaClass<SettingsEffectFaceRecognition>(false)
            .Member("ModelPath", &SettingsEffectFaceRecognition::GetModelPath,
                    &SettingsEffectFaceRecognition::SetModelPath)
            .Text("FaceRect", Writer<RectCodec>(&SettingsEffectFaceRecognition::GetFaceRect),
                  Reader<RectCodec>(&SettingsEffectFaceRecognition::SetFaceRect)));
    Add(MetaClass<SettingsEffectFaceRecognitionTrainer>(false)
            .Member("RecognitionModelPath", &SettingsEffectFaceRecognitionTrainer::GetRecognitionModelPath,
                    &SettingsEffectFaceRecognitionTrainer::SetRecognitionModelPath)
            .Text("Face", Writer<FaceCodec>(&SettingsEffectFaceRecognitionTrainer::GetFace),
                  Reader<FaceCodec>(&SettingsEffectFaceRecognitionTrainer::SetFace)));
    // Uses lambdas in place of Writer and Reader, because the outline wraps its points and
    // PointsCodec works on the bare list. The wrapping has to be taken off when reading and put
    // back when writing.
    Add(MetaClass<SettingsEffectFaceThinning>(true)
            .Text(
                "FaceOutline",
                [](const SettingsEffectFaceThinning& o) {
                    // Reaches through the outline to its points, so the text is an ordinary
                    // counted list.
                    return PointsCodec::ToText(o.GetFaceOutline().GetContour());
                },
                [](SettingsEffectFaceThinning& o, const std::string& text) {
                    // The setter is called SetFaceContour although the member is named after the
                    // getter. The parsed points are first made into a FaceItemBase and then into
                    // an Outline, the type handed over here. Damaged text throws before the setter
                    // is reached.
                    o.SetFaceContour(Face::Outline(Face::FaceItemBase(PointsCodec::FromText(text))));
                })
            .Member("Strength", &SettingsEffectFaceThinning::GetStrength, &SettingsEffectFaceThinning::SetStrength));
    Add(MetaClass<SettingsEffectFindContours>(false)
            .Member("Approx", &SettingsEffectFindContours::GetApprox, &SettingsEffectFindContours::SetApprox)
            .Member("NeedHierarchy", &SettingsEffectFindContours::GetNeedHierarchy,
                    &SettingsEffectFindContours::SetNeedHierarchy));
    // The start point is given as two numbers, X and Y, so that each can be set alone, and the
    // lower and upper differences are separate entries too.
    Add(MetaClass<SettingsEffectFloodFill>(true)
            .Member("Color", &SettingsEffectFloodFill::GetColor, &SettingsEffectFloodFill::SetColor)
            .Member("X", &SettingsEffectFloodFill::GetX, &SettingsEffectFloodFill::SetX)
            .Member("Y", &SettingsEffectFloodFill::GetY, &SettingsEffectFloodFill::SetY)
            .Member("DiffLower", &SettingsEffectFloodFill::GetDiffLower, &SettingsEffectFloodFill::SetDiffLower)
            .Member("DiffUpper", &SettingsEffectFloodFill::GetDiffUpper, &SettingsEffectFloodFill::SetDiffUpper)
            .Member("Connectivity", &SettingsEffectFloodFill::GetConnectivity,
                    &SettingsEffectFloodFill::SetConnectivity)
            .Member("MaskOnly", &SettingsEffectFloodFill::GetMaskOnly, &SettingsEffectFloodFill::SetMaskOnly));
    // The entire gradient is one text. Reading it starts from an empty map, so stops missing from
    // the new text disappear; to change one colour, a caller has to write the other stops again.
    Add(MetaClass<SettingsEffectGradient>(true).Text("Gradient",
                                                     Writer<ColorMapCodec>(&SettingsEffectGradient::GetGradient),
                                                     Reader<ColorMapCodec>(&SettingsEffectGradient::SetGradient)));
    Add(MetaClass<SettingsEffectGradientPosterize>(true).Member("ColorCount",
                                                                &SettingsEffectGradientPosterize::GetColorCount,
                                                                &SettingsEffectGradientPosterize::SetColorCount));
    Add(MetaClass<SettingsEffectGrayscale>(true).Member("Method", &SettingsEffectGrayscale::GetMethod,
                                                        &SettingsEffectGrayscale::SetMethod));
    Add(MetaClass<SettingsEffectGuidedFilter>(true)
            .Member("Radius", &SettingsEffectGuidedFilter::GetRadius, &SettingsEffectGuidedFilter::SetRadius)
            .Member("Depth", &SettingsEffectGuidedFilter::GetDepth, &SettingsEffectGuidedFilter::SetDepth)
            .Member("Epsilon", &SettingsEffectGuidedFilter::GetEpsilon, &SettingsEffectGuidedFilter::SetEpsilon));
    Add(MetaClass<SettingsEffectHistogram>(true)
            .Member("Width", &SettingsEffectHistogram::GetWidth, &SettingsEffectHistogram::SetWidth)
            .Member("HeightLevel", &SettingsEffectHistogram::GetHeightLevel, &SettingsEffectHistogram::SetHeightLevel)
            .Member("HeightScale", &SettingsEffectHistogram::GetHeightScale, &SettingsEffectHistogram::SetHeightScale)
            .Member("Sharpen", &SettingsEffectHistogram::GetSharpen, &SettingsEffectHistogram::SetSharpen)
            .Member("PixelFormat", &SettingsEffectHistogram::GetPixelFormat, &SettingsEffectHistogram::SetPixelFormat)
            .Member("Flags", &SettingsEffectHistogram::GetFlags, &SettingsEffectHistogram::SetFlags));
    Add(MetaClass<SettingsEffectImplode>(true)
            .Member("Strength", &SettingsEffectImplode::GetStrength, &SettingsEffectImplode::SetStrength)
            .Member("Mode", &SettingsEffectImplode::GetMode, &SettingsEffectImplode::SetMode));
    Add(MetaClass<SettingsEffectInpaint>(true)
            .Member("LookupSize", &SettingsEffectInpaint::GetLookupSize, &SettingsEffectInpaint::SetLookupSize)
            .Member("PatchSize", &SettingsEffectInpaint::GetPatchSize, &SettingsEffectInpaint::SetPatchSize));
    Add(MetaClass<SettingsEffectInverseDiffusion>(true)
            .Member("Algorithm", &SettingsEffectInverseDiffusion::GetAlgorithm,
                    &SettingsEffectInverseDiffusion::SetAlgorithm)
            .Member("Amplitude", &SettingsEffectInverseDiffusion::GetAmplitude,
                    &SettingsEffectInverseDiffusion::SetAmplitude)
            .Member("Edge", &SettingsEffectInverseDiffusion::GetEdge, &SettingsEffectInverseDiffusion::SetEdge)
            .Member("Alpha", &SettingsEffectInverseDiffusion::GetAlpha, &SettingsEffectInverseDiffusion::SetAlpha)
            .Member("Sigma", &SettingsEffectInverseDiffusion::GetSigma, &SettingsEffectInverseDiffusion::SetSigma));
    // Registered without members, like the empty effect: the description exists, but it offers no
    // value to read or write.
    Add(MetaClass<SettingsEffectMatting>(true));
    Add(MetaClass<SettingsEffectMorphology>(true)
            .Member("Operation", &SettingsEffectMorphology::GetOperation, &SettingsEffectMorphology::SetOperation)
            .Member("Iterations", &SettingsEffectMorphology::GetIterations, &SettingsEffectMorphology::SetIterations)
            .Member("Kernel", &SettingsEffectMorphology::GetKernel, &SettingsEffectMorphology::SetKernel)
            .Member("KernelSize", &SettingsEffectMorphology::GetKernelSize, &SettingsEffectMorphology::SetKernelSize));
    Add(MetaClass<SettingsEffectPixelate>(true)
            .Member("Strength", &SettingsEffectPixelate::GetStrength, &SettingsEffectPixelate::SetStrength)
            .Member("MethodDownscale", &SettingsEffectPixelate::GetMethodDownscale,
                    &SettingsEffectPixelate::SetMethodDownscale)
            .Member("MethodUpscale", &SettingsEffectPixelate::GetMethodUpscale,
                    &SettingsEffectPixelate::SetMethodUpscale));
    Add(MetaClass<SettingsEffectRawDecoder>(false).Member("FileName", &SettingsEffectRawDecoder::GetFileName,
                                                          &SettingsEffectRawDecoder::SetFileName));
    // The area is given as four numbers under their own names, not through RectCodec, which would
    // hold two points instead of a position and a size.
    Add(MetaClass<SettingsEffectReduceLocalLuma>(true)
            .Member("X", &SettingsEffectReduceLocalLuma::GetX, &SettingsEffectReduceLocalLuma::SetX)
            .Member("Y", &SettingsEffectReduceLocalLuma::GetY, &SettingsEffectReduceLocalLuma::SetY)
            .Member("Width", &SettingsEffectReduceLocalLuma::GetWidth, &SettingsEffectReduceLocalLuma::SetWidth)
            .Member("Height", &SettingsEffectReduceLocalLuma::GetHeight, &SettingsEffectReduceLocalLuma::SetHeight)
            .Member("Strength", &SettingsEffectReduceLocalLuma::GetStrength,
                    &SettingsEffectReduceLocalLuma::SetStrength));
    Add(MetaClass<SettingsEffectRemoveBackground>(true)
            .Member("Smooth", &SettingsEffectRemoveBackground::GetSmooth, &SettingsEffectRemoveBackground::SetSmooth)
            .Member("Morph", &SettingsEffectRemoveBackground::GetMorph, &SettingsEffectRemoveBackground::SetMorph)
            .Member("AdaptValue", &SettingsEffectRemoveBackground::GetAdaptValue,
                    &SettingsEffectRemoveBackground::SetAdaptValue)
            .Member("PositionX", &SettingsEffectRemoveBackground::GetPositionX,
                    &SettingsEffectRemoveBackground::SetPositionX)
            .Member("PositionY", &SettingsEffectRemoveBackground::GetPositionY,
                    &SettingsEffectRemoveBackground::SetPositionY)
            .Member("ScaleX", &SettingsEffectRemoveBackground::GetScaleX, &SettingsEffectRemoveBackground::SetScaleX)
            .Member("ScaleY", &SettingsEffectRemoveBackground::GetScaleY, &SettingsEffectRemoveBackground::SetScaleY));
    // The base colour and the base point are both present as members, along with the UseBaseColor
    // flag. Writing one of them through this description does not change the others here, so a
    // caller that wants a certain combination has to write each part.
    Add(MetaClass<SettingsEffectReplaceChroma>(true)
            .Member("ReplaceColor", &SettingsEffectReplaceChroma::GetReplaceColor,
                    &SettingsEffectReplaceChroma::SetReplaceColor)
            .Member("BaseColor", &SettingsEffectReplaceChroma::GetBaseColor, &SettingsEffectReplaceChroma::SetBaseColor)
            .Member("Strength", &SettingsEffectReplaceChroma::GetStrength, &SettingsEffectReplaceChroma::SetStrength)
            .Member("MaxValue", &SettingsEffectReplaceChroma::GetMaxValue, &SettingsEffectReplaceChroma::SetMaxValue)
            .Member("MinValue", &SettingsEffectReplaceChroma::GetMinValue, &SettingsEffectReplaceChroma::SetMinValue)
            .Member("MaxThreshold", &SettingsEffectReplaceChroma::GetMaxThreshold,
                    &SettingsEffectReplaceChroma::SetMaxThreshold)
            .Member("MinThreshold", &SettingsEffectReplaceChroma::GetMinThreshold,
                    &SettingsEffectReplaceChroma::SetMinThreshold)
            .Member("UseBaseColor", &SettingsEffectReplaceChroma::GetUseBaseColor,
                    &SettingsEffectReplaceChroma::SetUseBaseColor)
            .Member("KeepLuma", &SettingsEffectReplaceChroma::GetKeepLuma, &SettingsEffectReplaceChroma::SetKeepLuma)
            .Member("CorrectLuma", &SettingsEffectReplaceChroma::GetCorrectLuma,
                    &SettingsEffectReplaceChroma::SetCorrectLuma)
            .Member("BasePointX", &SettingsEffectReplaceChroma::GetBasePointX,
                    &SettingsEffectReplaceChroma::SetBasePointX)
            .Member("BasePointY", &SettingsEffectReplaceChroma::GetBasePointY,
                    &SettingsEffectReplaceChroma::SetBasePointY));
    Add(MetaClass<SettingsEffectSegmentation>(true)
            .Member("Algorithm", &SettingsEffectSegmentation::GetAlgorithm, &SettingsEffectSegmentation::SetAlgorithm)
            .Member("Foreground", &SettingsEffectSegmentation::GetForeground,
                    &SettingsEffectSegmentation::SetForeground)
            .Member("Background", &SettingsEffectSegmentation::GetBackground,
                    &SettingsEffectSegmentation::SetBackground)
            .Member("Alpha", &SettingsEffectSegmentation::GetAlpha, &SettingsEffectSegmentation::SetAlpha)
            .Member("Smooth", &SettingsEffectSegmentation::GetSmooth, &SettingsEffectSegmentation::SetSmooth)
            .Member("KeepSelection", &SettingsEffectSegmentation::GetKeepSelection,
                    &SettingsEffectSegmentation::SetKeepSelection)
            .Member("ModelPath", &SettingsEffectSegmentation::GetModelPath, &SettingsEffectSegmentation::SetModelPath));
    Add(MetaClass<SettingsEffectSepia>(true).Member("Threshold", &SettingsEffectSepia::GetThreshold,
                                                    &SettingsEffectSepia::SetThreshold));
    Add(MetaClass<SettingsEffectShade>(true)
            .Member("Colored", &SettingsEffectShade::GetColored, &SettingsEffectShade::SetColored)
            .Member("Azimuth", &SettingsEffectShade::GetAzimuth, &SettingsEffectShade::SetAzimuth)
            .Member("Elevation", &SettingsEffectShade::GetElevation, &SettingsEffectShade::SetElevation));
    // Describes the mask as a class in its own right. The tilt-shift and the vignette hold such a
    // mask and reach some of these accessors through MaskGet and MaskSet, which expect double
    // values; changing the type of Width or Height here stops those two blocks from compiling.
    Add(MetaClass<SettingsEffectShapeMask>(true)
            .Member("Shape", &SettingsEffectShapeMask::GetShape, &SettingsEffectShapeMask::SetShape)
            .Member("ThresholdMode", &SettingsEffectShapeMask::GetThresholdMode,
                    &SettingsEffectShapeMask::SetThresholdMode)
            .Member("X", &SettingsEffectShapeMask::GetX, &SettingsEffectShapeMask::SetX)
            .Member("Y", &SettingsEffectShapeMask::GetY, &SettingsEffectShapeMask::SetY)
            .Member("Width", &SettingsEffectShapeMask::GetWidth, &SettingsEffectShapeMask::SetWidth)
            .Member("Height", &SettingsEffectShapeMask::GetHeight, &SettingsEffectShapeMask::SetHeight)
            .Member("Threshold", &SettingsEffectShapeMask::GetThreshold, &SettingsEffectShapeMask::SetThreshold)
            .Member("RotationAngle", &SettingsEffectShapeMask::GetRotationAngle,
                    &SettingsEffectShapeMask::SetRotationAngle)
            .Member("Foreground", &SettingsEffectShapeMask::GetForeground, &SettingsEffectShapeMask::SetForeground)
            .Member("Background", &SettingsEffectShapeMask::GetBackground, &SettingsEffectShapeMask::SetBackground)
            .Member("ForegroundTilt", &SettingsEffectShapeMask::GetForegroundTilt,
                    &SettingsEffectShapeMask::SetForegroundTilt)
            .Member("BackgroundTilt", &SettingsEffectShapeMask::GetBackgroundTilt,
                    &SettingsEffectShapeMask::SetBackgroundTilt));
    Add(MetaClass<SettingsEffectSketch>(true).Member("Color", &SettingsEffectSketch::GetColor,
                                                     &SettingsEffectSketch::SetColor));
    Add(MetaClass<SettingsEffectSplitToning>(true)
            .Member("ColorFirst", &SettingsEffectSplitToning::GetColorFirst, &SettingsEffectSplitToning::SetColorFirst)
            .Member("ColorSecond", &SettingsEffectSplitToning::GetColorSecond,
                    &SettingsEffectSplitToning::SetColorSecond));
    // The counterpart to the cutter's description, with the same overlap names. The crop is one
    // text in CropCodec's order.
    Add(MetaClass<SettingsEffectStitcher>(true)
            .Member("FrameWidth", &SettingsEffectStitcher::GetFrameWidth, &SettingsEffectStitcher::SetFrameWidth)
            .Member("FrameHeight", &SettingsEffectStitcher::GetFrameHeight, &SettingsEffectStitcher::SetFrameHeight)
            .Member("OverlapX", &SettingsEffectStitcher::GetOverlapX, &SettingsEffectStitcher::SetOverlapX)
            .Member("OverlapY", &SettingsEffectStitcher::GetOverlapY, &SettingsEffectStitcher::SetOverlapY)
            .Text("CropInfo", Writer<CropCodec>(&SettingsEffectStitcher::GetCropInfo),
                  Reader<CropCodec>(&SettingsEffectStitcher::SetCropInfo)));
    // Offers two ways to the same state: Texture and Transpose take whole nested settings, while
    // TEXTURE and effectTransposeAngle change just the name or the rotation. The later write wins
    // where they overlap. Texture and TEXTURE differ in letter case alone, so the spelling has to
    // be kept exactly.
    Add(MetaClass<SettingsEffectTexture>(true)
            .Member("ResizeMode", &SettingsEffectTexture::GetResizeMode, &SettingsEffectTexture::SetResizeMode)
            .Nested<SettingsEffectVideoGenerator>("Texture", &SettingsEffectTexture::GetTexture,
                                                  &SettingsEffectTexture::SetTexture)
            .Member("Alpha", &SettingsEffectTexture::GetAlpha, &SettingsEffectTexture::SetAlpha)
            .Nested<SettingsEffectFlip>("Flip", &SettingsEffectTexture::GetFlip, &SettingsEffectTexture::SetFlip)
            .Nested<SettingsEffectTranspose>("Transpose", &SettingsEffectTexture::GetTranspose,
                                             &SettingsEffectTexture::SetTranspose)
            .Member("PosX", &SettingsEffectTexture::GetPosX, &SettingsEffectTexture::SetPosX)
            .Member("PosY", &SettingsEffectTexture::GetPosY, &SettingsEffectTexture::SetPosY)
            // The presets name the texture image and turn it in degrees.
            .Text(
                "TEXTURE", [](const SettingsEffectTexture& o) { return o.GetTexture().GetName(); },
                [](SettingsEffectTexture& o, const std::string& name) {
                    // Works on a copy, so that the generator's prefix and folder path stay as they
                    // are when a preset gives nothing but the image name.
                    SettingsEffectVideoGenerator texture = o.GetTexture();
                    texture.SetName(name);
                    // Stores the changed copy; until this call the object still has its old
                    // texture name.
                    o.SetTexture(texture);
                })
            .Field<int>(
                "effectTransposeAngle",
                [](const SettingsEffectTexture& o) { return o.GetTranspose().GetRotation() * 90; },
                [](SettingsEffectTexture& o, int degrees) {
                    // Checked before anything is changed, so a refused angle leaves the texture as
                    // it was. Negative multiples pass, since -90 % 90 is 0 in C++, while 45 and
                    // -45 throw.
                    if (degrees % 90 != 0)
                        throw std::invalid_argument("The texture turns by quarter turns only, not " +
                                                    std::to_string(degrees) + " degrees");
                    // Brings the number of quarter turns into 0 to 3. C++ keeps the sign in a
                    // remainder, so 4 is added before the second one: -90 gives -1, then 3, and
                    // 450 gives 5, then 1, then 5 and again 1. A value written as -90 is therefore
                    // read back as 270.
                    const int turns = ((degrees / 90) % 4 + 4) % 4;
                    // Builds a new transpose from the rotation alone, so whatever else the old one
                    // held is replaced by what this constructor sets.
                    o.SetTranspose(SettingsEffectTranspose(SettingsEffectTranspose::Rotation(turns)));
                }));
    // Alpha is the whole mask, and Width, Height and Threshold are single values of that same
    // mask. Writing Alpha after Width therefore replaces the width as well, while writing Width
    // after Alpha changes just that value. Blur and Sharpen belong to the tilt-shift itself.
    Add(MetaClass<SettingsEffectTiltShift>(true)
            .Nested<SettingsEffectShapeMask>("Alpha", &SettingsEffectTiltShift::GetAlpha,
                                             &SettingsEffectTiltShift::SetAlpha)
            // The sliders address the mask's size by these names.
            .Field<double>("Width", MaskGet<SettingsEffectTiltShift>(&SettingsEffectShapeMask::GetWidth),
                           MaskSet<SettingsEffectTiltShift>(&SettingsEffectShapeMask::SetWidth))
            .Field<double>("Height", MaskGet<SettingsEffectTiltShift>(&SettingsEffectShapeMask::GetHeight),
                           MaskSet<SettingsEffectTiltShift>(&SettingsEffectShapeMask::SetHeight))
            .Field<double>("Threshold", MaskGet<SettingsEffectTiltShift>(&SettingsEffectShapeMask::GetThreshold),
                           MaskSet<SettingsEffectTiltShift>(&SettingsEffectShapeMask::SetThreshold))
            .Member("Blur", &SettingsEffectTiltShift::GetBlur, &SettingsEffectTiltShift::SetBlur)
            .Member("Sharpen", &SettingsEffectTiltShift::GetSharpen, &SettingsEffectTiltShift::SetSharpen));
    Add(MetaClass<SettingsEffectTintTemperature>(true)
            .Member("Tint", &SettingsEffectTintTemperature::GetTint, &SettingsEffectTintTemperature::SetTint)
            .Member("Temperature", &SettingsEffectTintTemperature::GetTemperature,
                    &SettingsEffectTintTemperature::SetTemperature));
    Add(MetaClass<SettingsEffectVibrance>(true).Member("Strength", &SettingsEffectVibrance::GetStrength,
                                                       &SettingsEffectVibrance::SetStrength));
    // Used on its own and also as the nested part of the bokeh blur and the texture, so these
    // three names apply in those places too.
    Add(MetaClass<SettingsEffectVideoGenerator>(true)
            .Member("Prefix", &SettingsEffectVideoGenerator::GetPrefix, &SettingsEffectVideoGenerator::SetPrefix)
            .Member("Name", &SettingsEffectVideoGenerator::GetName, &SettingsEffectVideoGenerator::SetName)
            .Member("FolderPath", &SettingsEffectVideoGenerator::GetFolderPath,
                    &SettingsEffectVideoGenerator::SetFolderPath));
    // File name and extension are separate entries; writing one through this description leaves
    // the other alone.
    Add(MetaClass<SettingsEffectVideoIO>(true)
            .Member("Operation", &SettingsEffectVideoIO::GetOperation, &SettingsEffectVideoIO::SetOperation)
            .Member("FileName", &SettingsEffectVideoIO::GetFileName, &SettingsEffectVideoIO::SetFileName)
            .Member("FileExtension", &SettingsEffectVideoIO::GetFileExtension, &SettingsEffectVideoIO::SetFileExtension)
            .Member("CodecID", &SettingsEffectVideoIO::GetCodecID, &SettingsEffectVideoIO::SetCodecID)
            .Member("Quality", &SettingsEffectVideoIO::GetQuality, &SettingsEffectVideoIO::SetQuality));
    // As in the tilt-shift, Width and Height reach into the mask that Alpha holds, so the order of
    // writes matters in the same way. The mask's threshold has no name of its own here; it is
    // reached through the nested Alpha.
    Add(MetaClass<SettingsEffectVignette>(true)
            .Nested<SettingsEffectShapeMask>("Alpha", &SettingsEffectVignette::GetAlpha,
                                             &SettingsEffectVignette::SetAlpha)
            // The sliders address the mask's size by these names.
            .Field<double>("Width", MaskGet<SettingsEffectVignette>(&SettingsEffectShapeMask::GetWidth),
                           MaskSet<SettingsEffectVignette>(&SettingsEffectShapeMask::SetWidth))
            .Field<double>("Height", MaskGet<SettingsEffectVignette>(&SettingsEffectShapeMask::GetHeight),
                           MaskSet<SettingsEffectVignette>(&SettingsEffectShapeMask::SetHeight))
            .Member("Color", &SettingsEffectVignette::GetColor, &SettingsEffectVignette::SetColor));
    Add(MetaClass<SettingsEffectWhiteBalance>(true).Member("Color", &SettingsEffectWhiteBalance::GetColor,
                                                           &SettingsEffectWhiteBalance::SetColor));
}

// Runs the registration as a side effect of initialising a constant. The comma operator discards
// the void result and yields true, and because the initialiser has side effects it is carried out
// even though nothing reads the constant. An exception escaping from it would end the program, as
// none can be caught at this point. In a static archive, an object file that nothing refers to may
// be left out by the linker, and the registration with it.
const bool registered = (RegisterMetaClasses(), true);

} // namespace

} // namespace Zantro::Proc
