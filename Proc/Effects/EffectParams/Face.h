#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Geometry/Point.h>

#include <iosfwd>
#include <utility>
#include <vector>

namespace Zantro::Proc {

// The landmarks of one face found in a picture, grouped by facial part, with the rectangle it
// was detected in. A plain value: copies are deep; it is changed by assignment or by reading.
class EFFECTPARAMS_EXPORT Face
{
public:
    using Point = Geometry::Point<int>;
    using Points = std::vector<Point>;
    // Top-left corner, then bottom-right corner.
    using Rect = std::pair<Point, Point>;

    // An ordered polyline of landmark points.
    class EFFECTPARAMS_EXPORT FaceItemBase
    {
    public:
        explicit FaceItemBase(const Points& contour = Points()) : contour_(contour) {}

        const Points& GetContour() const { return contour_; }
        void SetContour(const Points& contour) { contour_ = contour; }
        bool IsEmpty() const { return contour_.empty(); }

        friend bool operator==(const FaceItemBase& a, const FaceItemBase& b) { return a.contour_ == b.contour_; }
        friend bool operator!=(const FaceItemBase& a, const FaceItemBase& b) { return !(a == b); }

    private:
        Points contour_;
    };

    // The face outline (jaw line).
    class EFFECTPARAMS_EXPORT Outline : public FaceItemBase
    {
    public:
        explicit Outline(const FaceItemBase& item = FaceItemBase()) : FaceItemBase(item) {}
    };

    // (-1, -1) means no pupil.
    class EFFECTPARAMS_EXPORT Pupil
    {
    public:
        Pupil() : point_(-1, -1) {}
        Pupil(int x, int y) : point_(x, y) {}
        explicit Pupil(const Point& point) : point_(point) {}

        const Point& GetPoint() const { return point_; }

        friend bool operator==(const Pupil& a, const Pupil& b) { return a.point_ == b.point_; }
        friend bool operator!=(const Pupil& a, const Pupil& b) { return !(a == b); }

    private:
        Point point_;
    };

    class EFFECTPARAMS_EXPORT Eye
    {
    public:
        explicit Eye(const FaceItemBase& contour = FaceItemBase(), const Pupil& pupil = Pupil())
            : contour_(contour), pupil_(pupil)
        {}

        const FaceItemBase& GetContour() const { return contour_; }
        const Pupil& GetPupil() const { return pupil_; }
        bool HasPupil() const { return pupil_.GetPoint().x >= 0 && pupil_.GetPoint().y >= 0; }
        // The pupil does not count.
        bool IsEmpty() const { return contour_.IsEmpty(); }

        friend bool operator==(const Eye& a, const Eye& b) { return a.contour_ == b.contour_ && a.pupil_ == b.pupil_; }
        friend bool operator!=(const Eye& a, const Eye& b) { return !(a == b); }

    private:
        FaceItemBase contour_;
        Pupil pupil_;
    };

    class EFFECTPARAMS_EXPORT Eyebrows
    {
    public:
        explicit Eyebrows(const FaceItemBase& left = FaceItemBase(), const FaceItemBase& right = FaceItemBase())
            : left_(left), right_(right)
        {}

        const FaceItemBase& GetLeft() const { return left_; }
        const FaceItemBase& GetRight() const { return right_; }
        bool IsEmpty() const { return left_.IsEmpty() || right_.IsEmpty(); }

        friend bool operator==(const Eyebrows& a, const Eyebrows& b)
        {
            return a.left_ == b.left_ && a.right_ == b.right_;
        }
        friend bool operator!=(const Eyebrows& a, const Eyebrows& b) { return !(a == b); }

    private:
        FaceItemBase left_;
        FaceItemBase right_;
    };

    class EFFECTPARAMS_EXPORT Eyes
    {
    public:
        explicit Eyes(const Eye& left = Eye(), const Eye& right = Eye()) : left_(left), right_(right) {}

        const Eye& GetLeft() const { return left_; }
        const Eye& GetRight() const { return right_; }
        bool HasPupils() const { return left_.HasPupil() && right_.HasPupil(); }
        bool IsEmpty() const { return left_.IsEmpty() || right_.IsEmpty(); }

        friend bool operator==(const Eyes& a, const Eyes& b) { return a.left_ == b.left_ && a.right_ == b.right_; }
        friend bool operator!=(const Eyes& a, const Eyes& b) { return !(a == b); }

    private:
        Eye left_;
        Eye right_;
    };

    // The line along the nose and the line across it.
    class EFFECTPARAMS_EXPORT Nose
    {
    public:
        explicit Nose(const FaceItemBase& vertical = FaceItemBase(), const FaceItemBase& horizontal = FaceItemBase())
            : vertical_(vertical), horizontal_(horizontal)
        {}

        const FaceItemBase& GetVertical() const { return vertical_; }
        const FaceItemBase& GetHorizontal() const { return horizontal_; }
        bool IsEmpty() const { return vertical_.IsEmpty() || horizontal_.IsEmpty(); }

        friend bool operator==(const Nose& a, const Nose& b)
        {
            return a.vertical_ == b.vertical_ && a.horizontal_ == b.horizontal_;
        }
        friend bool operator!=(const Nose& a, const Nose& b) { return !(a == b); }

    private:
        FaceItemBase vertical_;
        FaceItemBase horizontal_;
    };

    // Outer and inner lip contours.
    class EFFECTPARAMS_EXPORT Mouth
    {
    public:
        explicit Mouth(const FaceItemBase& outer = FaceItemBase(), const FaceItemBase& inner = FaceItemBase())
            : outer_(outer), inner_(inner)
        {}

        const FaceItemBase& GetOuter() const { return outer_; }
        const FaceItemBase& GetInner() const { return inner_; }
        bool IsEmpty() const { return outer_.IsEmpty() || inner_.IsEmpty(); }

        friend bool operator==(const Mouth& a, const Mouth& b) { return a.outer_ == b.outer_ && a.inner_ == b.inner_; }
        friend bool operator!=(const Mouth& a, const Mouth& b) { return !(a == b); }

    private:
        FaceItemBase outer_;
        FaceItemBase inner_;
    };

    Face() = default;
    Face(const Outline& outline, const Eyebrows& eyebrows, const Nose& nose, const Eyes& eyes, const Mouth& mouth,
         const Rect& framePoints);

    const Outline& GetOutline() const { return outline_; }
    const Eyebrows& GetEyebrows() const { return eyebrows_; }
    const Nose& GetNose() const { return nose_; }
    const Eyes& GetEyes() const { return eyes_; }
    const Mouth& GetMouth() const { return mouth_; }
    // The detection rectangle.
    const Rect& GetFramePoints() const { return framePoints_; }
    // The outline's bounding box widened by 5 % of its width on each side and lowered by 5 % of
    // its height, with the detection rectangle's top edge. Computed on first use and cached, so
    // a face shared between threads must have it computed before it is shared. A face without
    // outline points answers its detection rectangle.
    const Rect& GetFullFramePoints() const;
    // Every landmark point, part by part; both pupils last when both are present.
    Points GetAllPoints() const;
    // True when any of the nine point lists is empty; pupils and rectangles do not count.
    bool IsEmpty() const;

    // The rectangles take no part in the comparison.
    bool operator==(const Face& other) const;
    bool operator!=(const Face& other) const { return !(*this == other); }

private:
    Outline outline_;
    Eyebrows eyebrows_;
    Nose nose_;
    Eyes eyes_;
    Mouth mouth_;
    Rect framePoints_;
    // Not yet computed while both corners are equal.
    mutable Rect fullFramePoints_;
};

// The text form of a face: frame corners, then the point lists with the pupils after their eyes.
EFFECTPARAMS_EXPORT std::ostream& operator<<(std::ostream& out, const Face& face);
// Reads the text form. On malformed text it stops at the first failed read, leaves the stream
// failed and the face unchanged; a successful read replaces the whole face.
EFFECTPARAMS_EXPORT std::istream& operator>>(std::istream& in, Face& face);

} // namespace Zantro::Proc
