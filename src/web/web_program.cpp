#include "web_program.h"

#include <cmath>
#include <exception>
#include <sstream>

#include "script/runner.h"
#include "warm_up.h"

namespace gasort::web {

WebProgram::WebProgram(char decimalSeparator, int stripWidth, int stripHeight)
    : pageSeparator_(decimalSeparator), strip_(stripWidth, stripHeight) {
    start(decimalSeparator);
}

// A fresh program, as the desktop's started again: a new session and log, an empty strip and
// no chart.
void WebProgram::start(char decimalSeparator) {
    sessionLog_.reset();
    session_ = std::make_unique<Session>(0, decimalSeparator);
    log_.clear();
    sessionLog_ = std::make_unique<SessionLog>(*session_, [this](const std::string& line) {
        log_ += line;
        log_ += '\n';
    });
    if (drawnRedraw_ != 0) strip_.clear();
    drawnRedraw_ = 0;
    follower_.follow({});
    recordWasOpen_ = false;
    ++chartChanges_;
}

bool WebProgram::perform(const UserAction& action) {
    link_.actions.resize(replayed_);
    const bool ran = session_->perform(action);
    followRecord();
    return ran;
}

// The record's lines reach its file as the buffer fills; the chart wants every line an action
// wrote, so the buffer is handed over after each action. The file's bytes stay the same.
void WebProgram::followRecord() {
    RecordState& record = session_->form().record;
    if (record.DO_CSV && !recordWasOpen_) {
        follower_.follow(record.fileName);
        ++chartChanges_;
    }
    if (record.DO_CSV) {
        try {
            record.CSV.flush();
        } catch (const std::exception&) {
            // The record's own next write reports the failure; the chart waits.
        }
    }
    if ((record.DO_CSV || recordWasOpen_) && follower_.read()) ++chartChanges_;
    recordWasOpen_ = record.DO_CSV;
}

bool WebProgram::openLink(std::string_view fragment, std::string& error) {
    LinkScript link;
    if (!readLinkScript(fragment, pageSeparator_, link, error)) return false;
    link_ = std::move(link);
    replayed_ = 0;
    start(link_.decimalSeparator);
    return true;
}

bool WebProgram::replayNext() {
    if (replayed_ >= link_.actions.size()) return false;
    FormActuator actuator(*session_, nullptr);
    std::ostringstream errors;
    runAction(link_.actions[replayed_++], actuator, errors);
    followRecord();
    return true;
}

void WebProgram::replayBack() {
    const std::size_t target = replayed_ == 0 ? 0 : replayed_ - 1;
    start(link_.decimalSeparator);
    replayed_ = 0;
    while (replayed_ < target) replayNext();
}

void WebProgram::resizeStrip(double ratio, int textHeight) {
    compositor_.reset();
    pixels_.clear();
    // At more than four device pixels a CSS pixel the strip's own pixels would take tens of
    // megabytes: it is drawn call by call there, as at a fractional ratio.
    if (ratio >= 1 && ratio <= 4 && ratio == std::floor(ratio)) {
        compositor_.emplace(strip_.width(), strip_.height(), static_cast<int>(ratio), textHeight,
                            PixelFormat::Rgba, painter_);
        pixels_.assign(static_cast<std::size_t>(compositor_->pixelWidth()) *
                           static_cast<std::size_t>(compositor_->pixelHeight()),
                       0);
    }
}

bool WebProgram::drawStrip(bool always) {
    // Before the first redraw there is no picture: the strip shows the window beneath.
    if (session_->form().view.redraws() == 0) return false;
    if (!always && session_->form().view.redraws() == drawnRedraw_) return false;
    if (compositor_) {
        session_->form().view.render(*compositor_);
        compositor_->finish(pixels_);
        showOnPage(pixels_, compositor_->pixelWidth(), compositor_->pixelHeight());
    } else {
        strip_.clear();
        session_->form().view.render(strip_);
    }
    drawnRedraw_ = session_->form().view.redraws();
    return true;
}

void WebProgram::warmUp() {
    gasort::web::warmUp([this](const PopulationView& view) {
        if (compositor_) {
            view.render(*compositor_);
            compositor_->finish(pixels_);
        }
    });
}

}  // namespace gasort::web
