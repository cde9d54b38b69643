#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/IRefCountable.h>
#include <CoreIface/RefCountImpl.h>

namespace Zantro::PictureCore {

// The brush of the painting runs: its diameter in image pixels, its softness in percent and
// its kind (an IPictureCoreBrush index). A plain value that may also be shared by reference:
// the drawer hands out its current brush through boost::intrusive_ptr, while tools own their
// own copies on the stack or the heap.
class PICTURECORE_EXPORT SettingsBrush : public virtual IRefCountable
{
public:
    static constexpr unsigned int DEFAULT_SIZE = 30;
    static constexpr unsigned int DEFAULT_SMOOTH = 0;
    static constexpr int DEFAULT_INDEX = 255;

    SettingsBrush();
    // A copy starts unreferenced: references belong to one object, not to its value.
    SettingsBrush(const SettingsBrush& other);
    SettingsBrush& operator=(const SettingsBrush& other);
    ~SettingsBrush() override;

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    // Deletes the object when the last reference goes: only for brushes made with new.
    unsigned int Release() const override;

    unsigned int GetSize() const { return size_; }
    void SetSize(unsigned int size) { size_ = size; }
    unsigned int GetSmooth() const { return smooth_; }
    // Softness in percent: 0 a hard edge, 100 soft from the centre.
    void SetSmooth(unsigned int smooth) { smooth_ = smooth; }
    int GetIndex() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    friend bool operator==(const SettingsBrush& a, const SettingsBrush& b)
    {
        return a.size_ == b.size_ && a.smooth_ == b.smooth_ && a.index_ == b.index_;
    }
    friend bool operator!=(const SettingsBrush& a, const SettingsBrush& b) { return !(a == b); }

private:
    RefCountImpl refCount_;
    unsigned int size_ = DEFAULT_SIZE;
    unsigned int smooth_ = DEFAULT_SMOOTH;
    int index_ = DEFAULT_INDEX;
};

} // namespace Zantro::PictureCore
