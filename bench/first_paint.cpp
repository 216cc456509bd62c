#include "bench/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {
namespace {

long peakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

double msSinceLaunch() {
    const char* launch = std::getenv("BENCH_LAUNCH_US");
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return launch == nullptr ? -1.0 : static_cast<double>(now - std::atoll(launch)) / 1000.0;
}

bool reported = false;
long paintedPeakRssKb = -1;

std::vector<std::pair<const char*, double>>& steps() {
    static std::vector<std::pair<const char*, double>> marked;
    return marked;
}

// Watches every widget's events for the first event of `type` (of any type: QEvent::None) that
// reaches a widget of the window named `windowName`, and then calls `seen`, once.
class WindowWatch : public QObject {
  public:
    WindowWatch(const char* windowName, QEvent::Type type, std::function<void()> seen)
        : QObject(QCoreApplication::instance()),
          windowName_(QString::fromLatin1(windowName)),
          type_(type),
          seen_(std::move(seen)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((type_ == QEvent::None || event->type() == type_) && widget != nullptr &&
            widget->window()->objectName() == windowName_) {
            QCoreApplication::instance()->removeEventFilter(this);
            seen_();
        }
        return false;
    }

  private:
    QString windowName_;
    QEvent::Type type_;
    std::function<void()> seen_;
};

void reportPainted() {
    markStep("painted");
    paintedPeakRssKb = peakRssKb();
    reported = true;
    QCoreApplication::exit(0);
}

}  // namespace

void markStep(const char* name) {
    steps().emplace_back(name, msSinceLaunch());
}

void reportFirstPaint(const char* windowName) {
    // Queued: the report runs once the event that painted has been handled to the end, so that
    // the whole window (its children too) is painted and handed to the display.
    new WindowWatch(windowName, QEvent::Paint, [] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &reportPainted,
                                  Qt::QueuedConnection);
    });
}

void markWindowCreation(const char* windowName, const char* name) {
    new WindowWatch(windowName, QEvent::None, [name] { markStep(name); });
}

bool firstPaintReported() {
    return reported;
}

void printSteps() {
    for (const auto& [name, ms] : steps()) {
        std::printf("%s_ms=%.1f ", name, ms);
    }
    std::printf("peak_rss_kb=%ld\n", paintedPeakRssKb);
    std::fflush(stdout);
}

}  // namespace bench
