// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyringprompter.h"

#define GCR_API_SUBJECT_TO_CHANGE
#include <gcr/gcr-base.h>

#include <QTest>

namespace testbed {

namespace {

// The password an accepted prompt answers with. It outlives the prompter,
// as gcr may read an answer after the prompter that gave it has gone.
const QByteArray testbedKeyringPassword = QByteArrayLiteral("made-up-testbed-password");
// Holds the bytes that answer() hands out by pointer, without a copy. The constructor writes it
// before any prompt can arrive, and the static keeps it valid after the prompter is deleted.
QByteArray &acceptedPassword()
{
    static QByteArray password;
    return password;
}

// What the prompts of the one prompter alive do; the prompter makes them.
struct Script
{
    KeyringPrompter::Answer answer = KeyringPrompter::Refuse;
    int prompts = 0;
    // A task kept here still has the reference from g_task_new(), which answer() gives up, so each
    // held task must go through answer() once.
    GTask *held = nullptr;
    bool owned = false;
};
// Set by the constructor and cleared by the destructor. gcr makes the prompts itself from a GType,
// so they can reach the test's wishes only through a global.
Script *s_script = nullptr;

// GcrPrompt's properties, kept as set: gnome-keyring sets the texts and
// reads back the choice.
const char *const promptProperties[] = {
    "title",        "message",       "description",   "warning",        "password-new", "password-strength",
    "choice-label", "choice-chosen", "caller-window", "continue-label", "cancel-label",
};
constexpr guint propertyCount = G_N_ELEMENTS(promptProperties);

// The parent has to come first, as GObject casts between the two. GObject hands out instances
// zero-filled, so a value that was never touched fails G_IS_VALUE, which valueOf() and finalize()
// rely on.
struct TestbedPrompt
{
    GObject parent;
    GValue values[propertyCount];
};

struct TestbedPromptClass
{
    GObjectClass parent;
};

// Declared ahead because the type definition below names it before its body appears.
void testbed_prompt_iface_init(GcrPromptIface *iface);

G_DEFINE_TYPE_WITH_CODE(TestbedPrompt, testbed_prompt, G_TYPE_OBJECT, G_IMPLEMENT_INTERFACE(GCR_TYPE_PROMPT, testbed_prompt_iface_init))

void testbed_prompt_init(TestbedPrompt *) { }

// Property ids start at 1 and the array at 0: "title" has id 1 and sits in values[0],
// "choice-chosen" has id 8 and sits in values[7]. A value gets its type and default on first use,
// so reading a property that was never set gives the default from its spec.
GValue &valueOf(GObject *object, guint id, GParamSpec *pspec)
{
    GValue &value = reinterpret_cast<TestbedPrompt *>(object)->values[id - 1];
    if (!G_IS_VALUE(&value)) {
        g_value_init(&value, G_PARAM_SPEC_VALUE_TYPE(pspec));
        g_param_value_set_default(pspec, &value);
    }
    return value;
}

void setProperty(GObject *object, guint id, const GValue *value, GParamSpec *pspec)
{
    g_value_copy(value, &valueOf(object, id, pspec));
}

void getProperty(GObject *object, guint id, GValue *value, GParamSpec *pspec)
{
    g_value_copy(&valueOf(object, id, pspec), value);
}

void finalize(GObject *object)
{
    for (GValue &value : reinterpret_cast<TestbedPrompt *>(object)->values) {
        // Only properties that were read or written have been initialised; g_value_unset() needs
        // an initialised value.
        if (G_IS_VALUE(&value)) {
            g_value_unset(&value);
        }
    }
    G_OBJECT_CLASS(testbed_prompt_parent_class)->finalize(object);
}

void testbed_prompt_class_init(TestbedPromptClass *klass)
{
    GObjectClass *objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    objectClass->finalize = finalize;
    for (guint i = 0; i < propertyCount; ++i) {
        // GObject reserves id 0, hence i + 1. Overriding takes type and default from the
        // interface's own property, so only the names are listed here.
        g_object_class_override_property(objectClass, i + 1, promptProperties[i]);
    }
}

// A task's answer: the password, or null for the user's "Cancel".
void answer(GTask *task, KeyringPrompter::Answer answer)
{
    // No destroy function is given, so the task does not free the password, which stays with
    // acceptedPassword(). A null result without an error is what stands for "Cancel".
    g_task_return_pointer(task, answer == KeyringPrompter::Accept ? acceptedPassword().data() : nullptr, nullptr);
    g_object_unref(task);
}

void passwordAsync(GcrPrompt *prompt, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer data)
{
    GTask *task = g_task_new(prompt, cancellable, callback, data);
    // A prompt may still be asked after the prompter has gone; refusing it completes the task
    // instead of leaving its caller waiting.
    if (!s_script) {
        answer(task, KeyringPrompter::Refuse);
        return;
    }
    ++s_script->prompts;
    // Only one task can be held. A second prompt that comes meanwhile is counted but refused
    // below, so it neither replaces nor leaks the first.
    if (s_script->answer == KeyringPrompter::Hold && !s_script->held) {
        s_script->held = task;
        return;
    }
    answer(task, s_script->answer == KeyringPrompter::Hold ? KeyringPrompter::Refuse : s_script->answer);
}

const gchar *passwordFinish(GcrPrompt *, GAsyncResult *result, GError **error)
{
    return static_cast<const gchar *>(g_task_propagate_pointer(G_TASK(result), error));
}

void confirmAsync(GcrPrompt *prompt, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer data)
{
    // The autoptr drops this function's reference on return; the task keeps itself alive until its
    // callback has run.
    g_autoptr(GTask) task = g_task_new(prompt, cancellable, callback, data);
    // Confirmations are not counted in prompts() and are not held: with Hold they are cancelled at
    // once, as with Refuse.
    g_task_return_int(task, s_script && s_script->answer == KeyringPrompter::Accept ? GCR_PROMPT_REPLY_CONTINUE : GCR_PROMPT_REPLY_CANCEL);
}

GcrPromptReply confirmFinish(GcrPrompt *, GAsyncResult *result, GError **error)
{
    return static_cast<GcrPromptReply>(g_task_propagate_int(G_TASK(result), error));
}

void close(GcrPrompt *) { }

void testbed_prompt_iface_init(GcrPromptIface *iface)
{
    iface->prompt_password_async = passwordAsync;
    iface->prompt_password_finish = passwordFinish;
    iface->prompt_confirm_async = confirmAsync;
    iface->prompt_confirm_finish = confirmFinish;
    iface->prompt_close = close;
}

} // namespace

KeyringPrompter::KeyringPrompter(Answer answer, const QByteArray &password)
{
    // A second live prompter would take over the script of the first.
    Q_ASSERT(!s_script);
    acceptedPassword() = password.isEmpty() ? testbedKeyringPassword : password;
    // Made before the name is requested, since the bus callbacks and the first prompt use it.
    s_script = new Script { answer };
    g_autoptr(GError) error = nullptr;
    m_connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!m_connection) {
        qWarning("no session bus for the keyring prompter: %s", error->message);
        return;
    }
    m_prompter = gcr_system_prompter_new(GCR_SYSTEM_PROMPTER_SINGLE, testbed_prompt_get_type());
    gcr_system_prompter_register(m_prompter, m_connection);
    m_owner = g_bus_own_name_on_connection(
        m_connection,
        "org.gnome.keyring.SystemPrompter",
        G_BUS_NAME_OWNER_FLAGS_NONE,
        [](GDBusConnection *, const gchar *, gpointer) { s_script->owned = true; },
        [](GDBusConnection *, const gchar *, gpointer) { s_script->owned = false; },
        nullptr,
        nullptr);
    // The callback that sets owned is run by the main loop, so the wait has to keep events going
    // rather than block.
    if (!QTest::qWaitFor([] { return s_script->owned; }, 10000)) {
        qWarning("the keyring prompter did not get its name");
    }
}

KeyringPrompter::~KeyringPrompter()
{
    // A held task is answered while the prompter is still registered, so that whoever asked gets a
    // reply. It needs s_script, which is deleted last.
    if (s_script->held) {
        answer(s_script->held, Refuse);
    }
    if (m_owner) {
        g_bus_unown_name(m_owner);
    }
    if (m_prompter) {
        gcr_system_prompter_unregister(m_prompter, FALSE);
        g_object_unref(m_prompter);
    }
    g_clear_object(&m_connection);
    delete s_script;
    s_script = nullptr;
}

bool KeyringPrompter::isServing() const
{
    return s_script->owned;
}

int KeyringPrompter::prompts() const
{
    return s_script->prompts;
}

bool KeyringPrompter::waitForHeld(int timeoutMs)
{
    return QTest::qWaitFor([] { return s_script->held != nullptr; }, timeoutMs);
}

void KeyringPrompter::answerHeld(Answer answer)
{
    // Emptied before answering, so a second call does nothing and the next prompt can be held in
    // its turn.
    GTask *held = std::exchange(s_script->held, nullptr);
    if (held) {
        // Qualified because the parameter has the same name as the function.
        testbed::answer(held, answer);
    }
}

} // namespace testbed
