#pragma once

#include <CoreIface/CoreIfaceExport.h>

namespace Zantro {

// Reference count of framework objects that cross modules; held by boost::intrusive_ptr.
// An implementation deletes itself when Release brings the count to zero, so the object is
// always freed by the module that created it.
class COREIFACE_EXPORT IRefCountable
{
public:
    virtual unsigned int AddRef() const = 0;
    virtual unsigned int GetRefCount() const = 0;
    // Returns the count left after the release.
    virtual unsigned int Release() const = 0;

protected:
    virtual ~IRefCountable() = default;
};

inline void intrusive_ptr_add_ref(const IRefCountable* object)
{
    object->AddRef();
}

inline void intrusive_ptr_release(const IRefCountable* object)
{
    object->Release();
}

} // namespace Zantro
