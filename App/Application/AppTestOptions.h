#pragma once

// The hidden QA options of the command line; the main program's parser lets them pass.
namespace Zantro::App::AppTest::Options {

inline constexpr const char* TEST_HELP = "test-help";
inline constexpr const char* TEST_DUMP_URLS = "test-dump-urls";
inline constexpr const char* TEST_OPEN_URLS = "test-open-urls";
inline constexpr const char* TEST_LOG_URLS = "test-log-urls";
inline constexpr const char* TEST_CUSTOM_LOCALES = "test-custom-locales";
inline constexpr const char* TEST_CUSTOM_DELAY = "test-custom-delay";
inline constexpr const char* CRASH_AFTER = "crash-after";
inline constexpr const char* SSL_DISABLE = "ssl-disable";
inline constexpr const char* SSL_ENABLE = "ssl-enable";

} // namespace Zantro::App::AppTest::Options
