#pragma once

#include <CoreIface/IRefCountable.h>
#include <CoreIface/RefCountImpl.h>

namespace Zantro {

// Implements IRefCountable for a class deriving from one or more interfaces that derive
// (virtually) from it: class Effect : public RefCounted<IEffect> { ... };
template <class... Interfaces>
class RefCounted : public Interfaces...
{
public:
    unsigned int AddRef() const override { return refCount_.AddRefImpl(); }
    unsigned int GetRefCount() const override { return refCount_.GetRefCountImpl(); }
    unsigned int Release() const override
    {
        const unsigned int left = refCount_.ReleaseImpl();
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ~RefCounted() override = default;

private:
    RefCountImpl refCount_;
};

} // namespace Zantro
