// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "pythonslot.h"

#include "pythonobject.h"
#include "sipAPIvyprefpanes.h"

#include <QUrl>

namespace
{
/** Holds the GIL for its scope; does nothing once the interpreter is gone (at exit). */
class GilScope
{
public:
    GilScope()
        : m_active(Py_IsInitialized())
    {
        if (m_active) {
            m_state = PyGILState_Ensure();
        }
    }
    GilScope(const GilScope &) = delete;
    GilScope &operator=(const GilScope &) = delete;
    ~GilScope()
    {
        if (m_active) {
            PyGILState_Release(m_state);
        }
    }
    bool active() const { return m_active; }

private:
    bool m_active;
    PyGILState_STATE m_state = PyGILState_UNLOCKED;
};

bool isBoundSignal(PyObject *object)
{
    const PythonObject core(PyImport_ImportModule("PyQt5.QtCore"));
    const PythonObject type(core ? PyObject_GetAttrString(core.get(), "pyqtBoundSignal") : nullptr);
    const int bound = type ? PyObject_IsInstance(object, type.get()) : -1;
    PyErr_Clear();
    return bound == 1;
}

/** Whether \a object is a sip wrapper whose C++ object was deleted. */
bool isDeletedWrapper(PyObject *object)
{
    return PyObject_TypeCheck(object, sipSimpleWrapper_Type)
        && !sipGetAddress(reinterpret_cast<sipSimpleWrapper *>(object));
}

/**
 * Whether the pending exception is a TypeError raised by the call itself, before the
 * callee ran (it has no traceback): the callee takes fewer arguments than were given.
 */
bool callRefusedArguments()
{
    PyObject *type = nullptr;
    PyObject *value = nullptr;
    PyObject *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    const bool refused = !traceback && PyErr_GivenExceptionMatches(type, PyExc_TypeError);
    PyErr_Restore(type, value, traceback);
    return refused;
}

/** \a arguments with \a first in front; a new reference. */
PyObject *prepended(PyObject *first, PyObject *arguments)
{
    const Py_ssize_t count = PyTuple_Size(arguments);
    PyObject *all = PyTuple_New(count + 1);
    if (!all) {
        return nullptr;
    }
    Py_INCREF(first);
    PyTuple_SetItem(all, 0, first);
    for (Py_ssize_t i = 0; i < count; ++i) {
        PyObject *item = PyTuple_GetItem(arguments, i);
        Py_INCREF(item);
        PyTuple_SetItem(all, i + 1, item);
    }
    return all;
}
} // namespace

PythonSlot PythonSlot::fromPython(PyObject *callable)
{
    PythonSlot slot;
    // A bound signal is callable too, only to say that it cannot be called.
    if (isBoundSignal(callable)) {
        slot.m_target = PyObject_GetAttrString(callable, "emit");
        return slot;
    }
    if (!PyCallable_Check(callable)) {
        PyErr_Format(PyExc_TypeError, "expected a callable, a bound signal or None, not %S", typeName(callable).get());
        return slot;
    }
    // A bound method holds its object weakly, so that an object which owns the action (a
    // window owning its menus) is not kept alive by the action's connection.
    PythonObject self(PyObject_GetAttrString(callable, "__self__"));
    PyErr_Clear();
    if (self && self.get() != Py_None && !PyModule_Check(self.get()) && slot.bind(callable, self.get())) {
        return slot;
    }
    Py_INCREF(callable);
    slot.m_target = callable;
    return slot;
}

bool PythonSlot::bind(PyObject *method, PyObject *self)
{
    if (sipCanConvertToType(self, sipType_QObject, SIP_NO_CONVERTORS)) {
        // A wrapper whose C++ object is gone converts to null, with an error: the connection
        // has ended before it began.
        int error = 0;
        m_receiver = reinterpret_cast<QObject *>(
            sipConvertToType(self, sipType_QObject, nullptr, SIP_NO_CONVERTORS, nullptr, &error));
        if (error) {
            PyErr_Clear();
        }
        m_kind = Receiver::Qt;
    } else {
        m_self = PyWeakref_NewRef(self, nullptr);
        m_kind = Receiver::Python;
    }
    m_target = PyObject_GetAttrString(method, "__func__");
    if (!m_target) {
        // A method of a C++ class has no function of its own: look it up on every call.
        PyErr_Clear();
        m_target = PyObject_GetAttrString(method, "__name__");
        m_byName = true;
    }
    if (m_target && (m_kind == Receiver::Qt || m_self)) {
        return true;
    }
    // An object that cannot be referred to weakly: the method itself is kept.
    PyErr_Clear();
    Py_CLEAR(m_target);
    Py_CLEAR(m_self);
    m_kind = Receiver::None;
    m_byName = false;
    return false;
}

PythonSlot::PythonSlot(const PythonSlot &other)
    : m_receiver(other.m_receiver)
    , m_kind(other.m_kind)
    , m_byName(other.m_byName)
{
    const GilScope gil;
    if (gil.active()) {
        m_target = other.m_target;
        m_self = other.m_self;
        Py_XINCREF(m_target);
        Py_XINCREF(m_self);
    }
}

PythonSlot::PythonSlot(PythonSlot &&other) noexcept
    : m_target(std::exchange(other.m_target, nullptr))
    , m_self(std::exchange(other.m_self, nullptr))
    , m_receiver(std::move(other.m_receiver))
    , m_kind(other.m_kind)
    , m_byName(other.m_byName)
{ }

PythonSlot::~PythonSlot()
{
    if (!m_target && !m_self) {
        return;
    }
    const GilScope gil;
    if (gil.active()) {
        Py_XDECREF(m_target);
        Py_XDECREF(m_self);
    }
}

void PythonSlot::operator()() const
{
    const GilScope gil;
    if (gil.active()) {
        call(PyTuple_New(0));
    }
}

void PythonSlot::operator()(bool checked) const
{
    const GilScope gil;
    if (gil.active()) {
        call(Py_BuildValue("(O)", checked ? Py_True : Py_False));
    }
}

void PythonSlot::operator()(const QUrl &url) const
{
    const GilScope gil;
    if (gil.active()) {
        call(Py_BuildValue("(N)", sipConvertFromNewType(new QUrl(url), sipType_QUrl, nullptr)));
    }
}

PythonObject PythonSlot::resolve(PyObject *self) const
{
    if (m_byName) {
        return PythonObject(PyObject_GetAttr(self, m_target));
    }
    Py_INCREF(m_target);
    return PythonObject(m_target);
}

PythonObject PythonSlot::receiver() const
{
    if (m_kind == Receiver::Qt) {
        return PythonObject(m_receiver ? sipConvertFromType(m_receiver.data(), sipType_QObject, nullptr) : nullptr);
    }
    PyObject *object = PyWeakref_GetObject(m_self);
    if (!object || object == Py_None || isDeletedWrapper(object)) {
        PyErr_Clear();
        return {};
    }
    Py_INCREF(object);
    return PythonObject(object);
}

void PythonSlot::call(PyObject *arguments) const
{
    const PythonObject given(arguments);
    PythonObject self;
    if (m_kind != Receiver::None) {
        self = receiver();
        if (!self) {
            return; // the receiver is gone: the connection ended with it
        }
    }
    const PythonObject callable = resolve(self.get());
    const bool prependSelf = m_kind != Receiver::None && !m_byName;
    // Like a Qt slot, the callable may take fewer of the signal's arguments: drop them from the end.
    for (Py_ssize_t count = given ? PyTuple_Size(given.get()) : -1; callable && count >= 0; --count) {
        const PythonObject taken(PyTuple_GetSlice(given.get(), 0, count));
        const PythonObject passed(taken && prependSelf ? prepended(self.get(), taken.get()) : nullptr);
        PyObject *callArguments = prependSelf ? passed.get() : taken.get();
        const PythonObject result(callArguments ? PyObject_Call(callable.get(), callArguments, nullptr) : nullptr);
        if (result) {
            return;
        }
        if (count == 0 || !callRefusedArguments()) {
            break;
        }
        PyErr_Clear();
    }
    if (PyErr_Occurred()) {
        PyErr_Print();
    }
}
