#pragma once

class QObject;

namespace Zantro::Core {
class Version;
}

namespace Zantro::App {
class IUpdateManagerObserver;
}

namespace Zantro::Varnel {

// What started an update check; the checker decides what each kind means.
enum UpdateCheckKind : int
{
    UserCheck = 0,
    AutomaticCheck = 1,
    StartUpCheck = 2,
};

// Asks the update checker, with observer (may be null) told the outcome. An edition sold through
// a store leaves updates to the store and never checks.
void RunUpdateCheck(QObject* parent, UpdateCheckKind kind, App::IUpdateManagerObserver* observer);

// Same major version, and a newer minor, or the same minor and a newer third number.
bool IsMinorUpdate(const Core::Version& installed, const Core::Version& available);

} // namespace Zantro::Varnel
