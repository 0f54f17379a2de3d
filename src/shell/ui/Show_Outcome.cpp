/*
 * Runs a step at most twice, the second time only after a Yes; a No returns false with no further
 * message.
 */
#include "shell/ui/Show_Outcome.h"

#include "shell/Prompts.h"

bool Run_Shown(const std::function<Outcome(bool agreed)>& step)
{
    Outcome o = step(false);
    if (o.Result == Outcome::Kind::Question) {
        if (!Ask().Ask_Yes_No(o.Text))
            return false;
        o = step(true);
    }
    if (o.Result == Outcome::Kind::Error && !o.Text.isEmpty())
        Ask().Error(o.Text);
    if (o.Ok() && !o.Notice.isEmpty())
        Ask().Information(o.Notice);
    return o.Ok();
}
