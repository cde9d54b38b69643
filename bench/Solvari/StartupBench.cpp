#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The start-up time from the launch to the program logging its start time (its window shown), one
// start per iteration, on the offscreen platform: the loading of its libraries before main
// included. "init_ms" is the time the program logs itself, from main on.
// Each start gets a home of its own: a shared one would count launches and bring up the
// prompts a returning user sees instead of logging the start time.
static void BM_ApplicationInitTime(benchmark::State& state)
{
    const QRegularExpression initTime("Application init time: (\\d+)ms");
    double totalMs = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("GLOG_v", "30");
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            env.insert(name, home.path());
        QProcess solvari;
        solvari.setProcessEnvironment(env);
        solvari.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer launched;
        launched.start();
        solvari.start(SOLVARI_EXECUTABLE, QStringList());
        QByteArray log;
        QRegularExpressionMatch match;
        while (!(match = initTime.match(QString::fromUtf8(log))).hasMatch() && solvari.waitForReadyRead(30000))
            log += solvari.readAll();
        const double launchMs = double(launched.nsecsElapsed()) / 1e6;
        solvari.terminate();
        solvari.waitForFinished(15000);
        if (!match.hasMatch()) {
            state.SkipWithError("Solvari logged no init time");
            return;
        }
        totalMs += match.captured(1).toDouble();
        state.SetIterationTime(launchMs / 1000.0);
    }
    state.counters["init_ms"] = benchmark::Counter(totalMs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ApplicationInitTime)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
