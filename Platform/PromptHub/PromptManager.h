#pragma once

#include <PromptHub/PromptHubExport.h>

#include <QString>

#include <memory>

namespace Zantro::PromptHub {

// Stands in for the maker's prompt screens (store review and the like): a request is logged with
// its id and nothing is shown.
class PROMPTHUB_EXPORT PromptManager
{
public:
    // The one manager of the process.
    static std::shared_ptr<PromptManager> Shared();

    // Whether the prompt `id` was shown; always false here.
    bool Exec(const QString& id);
};

} // namespace Zantro::PromptHub
