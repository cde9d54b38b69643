#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <PictureUtilInt/ISerializable.h>

#include <ConfIface/FrameInfo.h>

#include <QMetaType>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

// Kinds of shape records; used as bit masks when shapes are counted, listed or removed.
enum ShapeType : int
{
    SHAPE_TYPE_NONE = 0,
    SHAPE_TYPE_TEXT = 0x1,
    SHAPE_TYPE_PIXMAP = 0x80,
    SHAPE_TYPE_FOREGROUND = 0x100,
    SHAPE_TYPE_BALLOON = 0x200,
    SHAPE_TYPE_LASSO = 0x400,
    // The drawing tools' group of shapes.
    SHAPE_TYPE_GENERIC = 0x800,
    SHAPE_TYPE_GROUP = SHAPE_TYPE_GENERIC,
    SHAPE_TYPE_BORDER = 0x1000,
    SHAPE_TYPE_COLLAGE = 0x2000,
    SHAPE_TYPE_COLLAGE_IMAGE = 0x4000,
    SHAPE_TYPE_ALL = 0x7FFF,
};

// A shape's scale factors; a factor times a scale scales both.
struct ScaleType
{
    double x = 1.0;
    double y = 1.0;

    ScaleType operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const ScaleType& other) const { return x == other.x && y == other.y; }
    bool operator!=(const ScaleType& other) const { return !(*this == other); }
};

// Which way the shape alignment buttons align a shape on the image, and to what.
enum class AlignmentDirection : int
{
    Horizontal = 0,
    Vertical = 1,
};

enum class AlignmentValue : int
{
    None = 0,
    // The left or top edge of the image.
    Start = 1,
    Center = 2,
    // The right or bottom edge.
    End = 3,
};

// A rectangle of image pixels: left, top, width and height.
struct FrameRegion
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const FrameRegion& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// Where a shape sits: its centre as fractions of the image width and height, and its rotation.
struct PositionType
{
    double x = 0.5;
    double y = 0.5;
    double angle = 0.0;
};

// One shape item of the document (text block, balloon, pasted image, border, ...). The kinds
// derive from it (usually through ShapeInfoKind), override Serialize, Deserialize and Normalize
// calling these first, and register under their class id (ShapeInfo::RegisterKind); the engine
// keeps the records, the scene draws them.
class PICTURECORE_EXPORT ShapeInfoBase : public virtual PictureUtil::ISerializableBase
{
public:
    static constexpr double ZValueMin = 0.0;
    static constexpr double ZValueMax = 1000000.0;

    // A record of a paired change: the one that started it, or one changed with it.
    enum ChangeRole : int
    {
        CHANGE_ROLE_NONE = 0,
        CHANGE_ROLE_STARTER = 1,
        CHANGE_ROLE_COMPANION = 2,
    };

    explicit ShapeInfoBase(int toolId = -1);
    ~ShapeInfoBase() override;

    virtual int GetType() const = 0;
    virtual std::unique_ptr<ShapeInfoBase> Clone() const = 0;
    // Copies the content of a record of the same kind; false (and nothing copied) for another.
    // The base copies nothing: kinds built on ShapeInfoKind copy.
    virtual bool Assign(const ShapeInfoBase& other);
    // Moves the shape by a delta, in fractions of the image width and height; a group moves
    // its children with it.
    virtual void Offset(double dx, double dy);
    // Moves the shape's centre to a point, in fractions of the image width and height.
    void MoveTo(double x, double y);
    // Brings every field into its range: NaN and infinite numbers become their defaults,
    // stacking order, angle and sizes are clamped. Records read from outside (sessions,
    // projects, the clipboard) pass through it before use.
    virtual void Normalize();
    // False when a position or a size is NaN or infinite; the engine refuses such records.
    // Kinds with sizes of their own check them too, calling this first.
    virtual bool HasFiniteGeometry() const;
    // The fields of every shape: id, tool, visibility, stacking order and position.
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    // The record as one kind; null when it is another.
    template <class Kind>
    Kind* As()
    {
        return dynamic_cast<Kind*>(this);
    }
    template <class Kind>
    const Kind* As() const
    {
        return dynamic_cast<const Kind*>(this);
    }

    // The engine's identifier of the shape; -1 for a record that is not in the document yet.
    int GetId() const { return id_; }
    void SetId(int value) { id_ = value; }
    int GetToolId() const { return toolId_; }
    void SetToolId(int value) { toolId_ = value; }
    bool IsVisible() const { return visible_; }
    void SetVisible(bool value) { visible_ = value; }
    // False once the shape has left the image (removed, merged or rendered in).
    bool IsPresent() const { return present_; }
    void SetPresent(bool value) { present_ = value; }
    int GetChangeRole() const { return changeRole_; }
    void SetChangeRole(int value) { changeRole_ = value; }
    // Set while the shape still sits where it was first placed; cleared once the user moves it.
    bool IsInitialPlacement() const { return initialPlacement_; }
    void SetInitialPlacement(bool value) { initialPlacement_ = value; }
    double GetZValue() const { return zValue_; }
    void SetZValue(double value) { zValue_ = value; }
    const PositionType& GetPosition() const { return position_; }
    void SetPosition(const PositionType& value) { position_ = value; }

protected:
    ShapeInfoBase(const ShapeInfoBase&) = default;
    ShapeInfoBase& operator=(const ShapeInfoBase&) = default;

private:
    int id_ = -1;
    int toolId_ = -1;
    bool visible_ = true;
    bool present_ = true;
    int changeRole_ = CHANGE_ROLE_NONE;
    bool initialPlacement_ = false;
    double zValue_ = ZValueMin;
    PositionType position_;
};

// The usual base of a shape kind: its type number, Clone and Assign.
template <class Derived, int Type>
class ShapeInfoKind : public ShapeInfoBase
{
public:
    static constexpr int TYPE = Type;

    using ShapeInfoBase::ShapeInfoBase;

    int GetType() const override { return Type; }
    std::unique_ptr<ShapeInfoBase> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    bool Assign(const ShapeInfoBase& other) override
    {
        const auto* same = dynamic_cast<const Derived*>(&other);
        if (!same)
            return false;
        static_cast<Derived&>(*this) = *same;
        return true;
    }
};

// Value handle of one shape record: copies copy the record.
class PICTURECORE_EXPORT ShapeInfo
{
public:
    using Creator = std::function<std::unique_ptr<ShapeInfoBase>()>;

    ShapeInfo();
    explicit ShapeInfo(const ShapeInfoBase& record);
    ShapeInfo(const ShapeInfo& other);
    ShapeInfo(ShapeInfo&& other) noexcept;
    ShapeInfo& operator=(const ShapeInfo& other);
    ShapeInfo& operator=(ShapeInfo&& other) noexcept;
    ~ShapeInfo();

    bool IsEmpty() const { return !impl_; }
    // The record; null for an empty handle.
    ShapeInfoBase* GetImpl() { return impl_.get(); }
    const ShapeInfoBase* GetImpl() const { return impl_.get(); }
    ShapeInfoBase* operator->() { return impl_.get(); }
    const ShapeInfoBase* operator->() const { return impl_.get(); }

    // The picture that comes with a record an effect run produced (IPictureCoreDrawer's
    // ProcessFrame); null otherwise. Copies share it; the records the engine stores carry none.
    const boost::intrusive_ptr<Proc::IDataVideo>& GetFrame() const { return frame_; }
    void SetFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame);

    // The record re-expressed for the image `frame` cropped to `roi`: its centre moves with the
    // crop's origin and stays a fraction of the cropped size. An empty handle or region
    // changes nothing.
    void Crop(const Conf::FrameInfo& frame, const FrameRegion& roi);

    // Shape kinds register a creator under their class id, so that records can be rebuilt from
    // the clipboard and from sessions. The list keeps registration order.
    static void RegisterKind(const std::string& classId, Creator creator);
    static std::vector<std::string> GetSerializableClassIdList();
    // An empty record of the kind, or an empty handle for an unknown class id.
    static ShapeInfo Create(const std::string& classId);

    // Writes the record under `name` of `parent`, with its class id.
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& parent, const std::string& name) const;
    // Reads the record under `name` of `parent` and normalizes it; false (and an empty handle)
    // when there is none or its kind is not registered.
    bool Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& parent, const std::string& name);

private:
    std::unique_ptr<ShapeInfoBase> impl_;
    boost::intrusive_ptr<Proc::IDataVideo> frame_;
};

} // namespace Zantro::PictureCore

Q_DECLARE_METATYPE(Zantro::PictureCore::ShapeInfo)
Q_DECLARE_METATYPE(Zantro::PictureCore::ScaleType)
Q_DECLARE_METATYPE(Zantro::PictureCore::AlignmentDirection)
Q_DECLARE_METATYPE(Zantro::PictureCore::AlignmentValue)
