#pragma once

#include <QString>
#include <utility>

// What a step comes to, for the ui/ layer to show: done, refused with an
// error, or stopped before a question that needs a Yes first. Engines, the
// file writers and the checked save return it and never show anything
// themselves.
struct [[nodiscard]] Outcome {
    enum class Kind { Done, Error, Question };
    Kind Result = Kind::Done;
    QString Text;  // the error (empty: refused without a message) or the question
    QString Notice;  // done, with something to tell (empty: nothing)

    static Outcome Done() { return {}; }
    static Outcome Done_Telling(QString notice) { return {Kind::Done, {}, std::move(notice)}; }
    static Outcome Error(QString text) { return {Kind::Error, std::move(text), {}}; }
    static Outcome Question(QString text) { return {Kind::Question, std::move(text), {}}; }
    bool Ok() const { return Result == Kind::Done; }
};
