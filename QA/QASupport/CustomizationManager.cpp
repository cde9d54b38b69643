/*
 * Decorates another customization manager: the product version may come from a test file, and the
 * remaining calls go to the wrapped object. The constructor decides once whether there is a test
 * file, and a null testConfig_ afterwards stands for none. The wrapped pointer is used without a
 * check, so callers must pass a real object.
 */
#include "CustomizationManager.h"

#include <AppBase/ConfigFile.h>

#include <glog/logging.h>

namespace Zantro::QA {
namespace {
const char* const KEY_PRODUCT_VERSION = "GetProductVersion";
} // namespace

CustomizationManager::CustomizationManager(const ioPath& configFile,
                                           std::shared_ptr<App::ICustomizationManager> wrapped)
    : wrapped_(std::move(wrapped))
{
    // Only a failure to open is absorbed, leaving testConfig_ null; another exception from the
    // file class leaves the constructor.
    try {
        testConfig_ = std::make_unique<App::ConfigFile>(configFile);
    } catch (const App::ConfigFile::OpenFileError&) {
        LOG(ERROR) << "Cannot open testing customization config file: " << configFile.utf8string();
    }
}

// Defined here because deleting testConfig_ needs the complete IConfigFile, which the header only
// declares.
CustomizationManager::~CustomizationManager() = default;

Core::Version CustomizationManager::GetProductVersion()
{
    if (testConfig_ && testConfig_->IsKeyExists(KEY_PRODUCT_VERSION))
        return Core::Util::VersionFromString(testConfig_->GetStringValue(KEY_PRODUCT_VERSION), ".");
    return wrapped_->GetProductVersion();
}

void CustomizationManager::SetCurrentLocale(const std::string& locale)
{
    wrapped_->SetCurrentLocale(locale);
}

const App::IConfigFile& CustomizationManager::GetReader() const
{
    return wrapped_->GetReader();
}

void CustomizationManager::UpdateControls(QObject* root) const
{
    wrapped_->UpdateControls(root);
}

std::string CustomizationManager::GetProductNonLocalizedName()
{
    return wrapped_->GetProductNonLocalizedName();
}

App::ICustomizationManager::Store CustomizationManager::GetStoreType()
{
    return wrapped_->GetStoreType();
}

// The value lists expand these into one forwarding method per name, so a value added to a list is
// forwarded without a change here. Texts are non-const methods, switches const ones.
#define ZANTRO_PASS_TEXT(name)                                                                                         \
    std::string CustomizationManager::name()                                                                           \
    {                                                                                                                  \
        return wrapped_->name();                                                                                       \
    }
#define ZANTRO_PASS_SWITCH(name)                                                                                       \
    bool CustomizationManager::name() const                                                                            \
    {                                                                                                                  \
        return wrapped_->name();                                                                                       \
    }
ZANTRO_CUSTOMIZATION_TEXTS(ZANTRO_PASS_TEXT)
ZANTRO_CUSTOMIZATION_SWITCHES(ZANTRO_PASS_SWITCH)
#undef ZANTRO_PASS_TEXT
#undef ZANTRO_PASS_SWITCH

} // namespace Zantro::QA
