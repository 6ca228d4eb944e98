// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pythonobject.h"

#include <QObject>
#include <QPointer>

class QUrl;

/**
 * \brief A Python callable as the function object of a Qt connection.
 *
 * Handed to the library's function-object connection forms, it calls the callable with
 * what the signal passes, or fewer arguments when the callable takes fewer, as PyQt does.
 * An exception raised by the callable is printed with its traceback (through
 * sys.excepthook) and goes no further: it never aborts the application.
 *
 * A bound method keeps its object only weakly, as a Qt connection does not keep its
 * receiver: once the object is gone a call does nothing. The object of a method of a
 * QObject is the C++ object, whose Python object may come and go (PyQt makes one for a
 * C++ object whenever Python asks for it): the method is looked up again on the Python
 * object of the moment, for as long as the C++ object lives. A bound signal
 * (pyqtBoundSignal) is emitted. Copies share the callable; the last one releases it, with
 * the GIL taken as needed, whenever Qt destroys the connection.
 */
class PythonSlot
{
public:
    /**
     * The slot for \a callable (a callable or a bound signal); null with a TypeError set
     * for anything else. Called with the GIL held.
     */
    static PythonSlot fromPython(PyObject *callable);

    PythonSlot(const PythonSlot &other);
    PythonSlot(PythonSlot &&other) noexcept;
    PythonSlot &operator=(const PythonSlot &) = delete;
    PythonSlot &operator=(PythonSlot &&) = delete;
    ~PythonSlot();

    explicit operator bool() const { return m_target != nullptr; }

    void operator()() const;
    void operator()(bool checked) const;
    void operator()(const QUrl &url) const;

private:
    /** What the callable is bound to. */
    enum class Receiver {
        None, ///< a plain callable
        Python, ///< a method of a Python object, held by m_self
        Qt, ///< a method of a QObject, held by m_receiver
    };

    PythonSlot() = default;
    /** Binds to the method \a method of \a self; false (keep the method itself) when \a self cannot be held weakly. */
    bool bind(PyObject *method, PyObject *self);
    /** Calls the target with \a arguments (a new reference, null for none). */
    void call(PyObject *arguments) const;
    /** The receiver's Python object now; null when it is gone (the connection has ended). */
    PythonObject receiver() const;
    /** What to call for the receiver \a self (the method looked up, or the function itself). */
    PythonObject resolve(PyObject *self) const;

    PyObject *m_target = nullptr; ///< the callable, the function of a bound method, or a method's name
    PyObject *m_self = nullptr; ///< for a method of a Python object: a weak reference to it
    QPointer<QObject> m_receiver; ///< for a method of a QObject: the C++ object
    Receiver m_kind = Receiver::None;
    bool m_byName = false; ///< whether m_target is the name of a method of the receiver (a method in C++)
};
