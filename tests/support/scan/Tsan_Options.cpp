// Under ThreadSanitizer (ARVENTO_TSAN), what the scan tests tell it.
//
// Qt hands queued calls, signal arguments and the end of a thread from one
// thread to another under its own futex-based locks, and its event loop wakes
// threads through glib; ThreadSanitizer sees neither unless Qt and glib are
// built with it. So accesses made inside those libraries are not checked, and
// the suppressions name only Qt's hand-over (or the call objects its header
// templates build inline in our code, and QSignalSpy's list), never a
// function of ours.
#if defined(__SANITIZE_THREAD__)

extern "C" const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }

extern "C" const char* __tsan_default_suppressions()
{
    return "race:invokeMethod<\n"
           "race:QFunctorSlotObject\n"
           "race:QMetaObject::invokeMethodImpl\n"
           "race:QCoreApplication::postEvent\n"
           "race:QCoreApplication::removePostedEvents\n"
           "race:QMetaCallEvent::QMetaCallEvent\n"
           "race:QMetaCallEvent::~QMetaCallEvent\n"
           "race:QMetaType::create\n"
           "race:QMetaType::construct\n"
           "race:QWaitCondition\n"
           "race:QThread::quit\n"
           "race:QThreadPrivate::finish\n"
           // a spy on another thread's signal appends under its own QMutex
           "race:QSignalSpy\n";
}

#endif
