#pragma once

#include <Interfaces/IPhotoPlugin.h>

#include <CoreIface/RefCountImpl.h>

// A plug-in object for tests: the given panels and a reference count; counts its destruction
// in *destroyed when given.
class CountedPhotoPlugin : public Zantro::Varnel::IPhotoPlugin
{
public:
    explicit CountedPhotoPlugin(const std::vector<Zantro::Varnel::PhotoPluginItem>& items, int* destroyed = nullptr)
        : IPhotoPlugin(items), destroyed_(destroyed)
    {}
    CountedPhotoPlugin(const CountedPhotoPlugin& other) = default;
    using IPhotoPlugin::operator=;

    unsigned int AddRef() const override { return count_.AddRefImpl(); }
    unsigned int GetRefCount() const override { return count_.GetRefCountImpl(); }
    unsigned int Release() const override
    {
        const unsigned int left = count_.ReleaseImpl();
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ~CountedPhotoPlugin() override
    {
        if (destroyed_)
            ++*destroyed_;
    }

private:
    Zantro::RefCountImpl count_;
    int* destroyed_;
};
