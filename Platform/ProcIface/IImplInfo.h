#pragma once

#include <CoreIface/IRefCountable.h>

#include <string>
#include <utility>

namespace Zantro::Proc {

// Names what a registered implementation serves: one format, under one implementation name.
class ZANTRO_DECL_EXPORT IImplInfo : public virtual IRefCountable
{
public:
    const std::string& GetFormatName() const { return formatName_; }
    const std::string& GetImplName() const { return implName_; }

protected:
    IImplInfo(std::string formatName, std::string implName)
        : formatName_(std::move(formatName)), implName_(std::move(implName))
    {}
    ~IImplInfo() override = default;

private:
    std::string formatName_;
    std::string implName_;
};

} // namespace Zantro::Proc
