#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <PictureUtilInt/ISerializable.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zantro::PictureCore {

// Kinds of shape records; used as bit masks when shapes are counted, listed or removed.
enum ShapeType : int
{
    SHAPE_TYPE_NONE = 0,
    SHAPE_TYPE_TEXT = 0x1,
    SHAPE_TYPE_PIXMAP = 0x80,
    SHAPE_TYPE_BALLOON = 0x200,
    SHAPE_TYPE_BACKGROUND = 0x400,
    SHAPE_TYPE_GENERIC = 0x800,
    SHAPE_TYPE_BORDER = 0x1000,
    SHAPE_TYPE_ALL = 0x7FFF,
};

// Where a shape sits: its centre as fractions of the image width and height, and its rotation.
struct PositionType
{
    double x = 0.5;
    double y = 0.5;
    double angle = 0.0;
};

// One shape item of the document (text block, balloon, pasted image, border, ...). The kinds
// derive from it, override Serialize and Deserialize calling these first, and register under
// their class id (ShapeInfo::RegisterKind); the engine keeps the records, the scene draws them.
class PICTURECORE_EXPORT ShapeInfoBase : public virtual PictureUtil::ISerializableBase
{
public:
    static constexpr double ZValueMin = 0.0;
    static constexpr double ZValueMax = 1000000.0;

    explicit ShapeInfoBase(int toolId = -1);
    ~ShapeInfoBase() override;

    virtual int GetType() const = 0;
    virtual std::unique_ptr<ShapeInfoBase> Clone() const = 0;
    // The fields of every shape: id, tool, visibility, stacking order and position.
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    // The engine's identifier of the shape; -1 for a record that is not in the document yet.
    int GetId() const { return id_; }
    void SetId(int value) { id_ = value; }
    int GetToolId() const { return toolId_; }
    void SetToolId(int value) { toolId_ = value; }
    bool IsVisible() const { return visible_; }
    void SetVisible(bool value) { visible_ = value; }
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
    double zValue_ = ZValueMin;
    PositionType position_;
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

    // Shape kinds register a creator under their class id, so that records can be rebuilt from
    // the clipboard and from sessions. The list keeps registration order.
    static void RegisterKind(const std::string& classId, Creator creator);
    static std::vector<std::string> GetSerializableClassIdList();
    // An empty record of the kind, or an empty handle for an unknown class id.
    static ShapeInfo Create(const std::string& classId);

    // Writes the record under `name` of `parent`, with its class id.
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& parent, const std::string& name) const;
    // Reads the record under `name` of `parent`; false (and an empty handle) when there is none
    // or its kind is not registered.
    bool Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& parent, const std::string& name);

private:
    std::unique_ptr<ShapeInfoBase> impl_;
};

} // namespace Zantro::PictureCore
