// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "standinsecretservice.h"

#include <QTimer>

namespace testbed {

namespace {

// Serves a small in-memory secret store over GLib's D-Bus API. Calls and property reads all arrive
// at one static callback, which passes them to serve(); that counts the call, looks up the
// behaviour set for the method's name, and either fails, holds or answers it with what reply()
// builds. The items outlive the connection, while registrations, sessions and held calls belong to
// one run between start() and leave(). GLib delivers the calls through its main context, so that
// has to be running for them to be served.
const char *const busName = "org.freedesktop.secrets";
const char *const servicePath = "/org/freedesktop/secrets";
const char *const collectionPath = "/org/freedesktop/secrets/collection/standin";
const char *const defaultAlias = "/org/freedesktop/secrets/aliases/default";

// What the agent and libsecret call, with the types GDBus checks them against.
const char *const introspection = R"xml(<node>
  <interface name="org.freedesktop.Secret.Service">
    <method name="OpenSession"><arg type="s" direction="in"/><arg type="v" direction="in"/><arg type="v" direction="out"/><arg type="o" direction="out"/></method>
    <method name="SearchItems"><arg type="a{ss}" direction="in"/><arg type="ao" direction="out"/><arg type="ao" direction="out"/></method>
    <method name="Unlock"><arg type="ao" direction="in"/><arg type="ao" direction="out"/><arg type="o" direction="out"/></method>
    <method name="GetSecrets"><arg type="ao" direction="in"/><arg type="o" direction="in"/><arg type="a{o(oayays)}" direction="out"/></method>
    <method name="ReadAlias"><arg type="s" direction="in"/><arg type="o" direction="out"/></method>
    <property name="Collections" type="ao" access="read"/>
    <signal name="CollectionCreated"><arg type="o"/></signal>
    <signal name="CollectionDeleted"><arg type="o"/></signal>
    <signal name="CollectionChanged"><arg type="o"/></signal>
  </interface>
  <interface name="org.freedesktop.Secret.Collection">
    <method name="CreateItem"><arg type="a{sv}" direction="in"/><arg type="(oayays)" direction="in"/><arg type="b" direction="in"/><arg type="o" direction="out"/><arg type="o" direction="out"/></method>
    <property name="Items" type="ao" access="read"/>
    <property name="Label" type="s" access="read"/>
    <property name="Locked" type="b" access="read"/>
  </interface>
  <interface name="org.freedesktop.Secret.Item">
    <property name="Attributes" type="a{ss}" access="read"/>
    <property name="Label" type="s" access="read"/>
    <property name="Locked" type="b" access="read"/>
  </interface>
  <interface name="org.freedesktop.Secret.Session">
    <method name="Close"/>
  </interface>
</node>)xml";

// Parsed on first use and kept until the process ends, because interfaceInfo() hands out pointers
// into it.
GDBusNodeInfo *nodeInfo()
{
    static GDBusNodeInfo *info = g_dbus_node_info_new_for_xml(introspection, nullptr);
    return info;
}

GDBusInterfaceInfo *interfaceInfo(const char *name)
{
    return g_dbus_node_info_lookup_interface(nodeInfo(), name);
}

// The path comes from the position in m_items: index 0 is ".../standin/1". Items must therefore
// keep their places, or a path a client holds would come to mean another item.
QByteArray itemPath(int index)
{
    return QByteArray(collectionPath) + '/' + QByteArray::number(index + 1);
}

// The explicit type lets an empty list build as well. The result is a floating reference, which
// the g_variant_new() call or container it is put into takes over.
GVariant *paths(const QList<QByteArray> &list)
{
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("ao"));
    for (const QByteArray &path : list) {
        g_variant_builder_add(&builder, "o", path.constData());
    }
    return g_variant_builder_end(&builder);
}

} // namespace

StandInSecretService::StandInSecretService(QObject *parent)
    : QObject(parent)
{ }

StandInSecretService::~StandInSecretService()
{
    leave();
}

bool StandInSecretService::start(bool announceFirst)
{
    // Makes a second start() a restart: the old connection goes, and the new one gets another
    // unique name on the bus.
    leave();
    g_autoptr(GError) error = nullptr;
    const GDBusConnectionFlags flags = GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    // A connection of its own rather than GLib's shared one, so that leave() can close it without
    // cutting off other users in the process. The address is read at each start, and the bus flag
    // makes GLib say Hello to the daemon.
    m_connection = g_dbus_connection_new_for_address_sync(qgetenv("DBUS_SESSION_BUS_ADDRESS").constData(), flags, nullptr, nullptr, &error);
    if (!m_connection) {
        qWarning("stand-in Secret Service: no connection: %s", error->message);
        return false;
    }
    // All objects are registered before the name is requested, so whoever sees the name appear can
    // call them at once.
    add(servicePath, "org.freedesktop.Secret.Service");
    add(collectionPath, "org.freedesktop.Secret.Collection");
    // The alias is a second object with the same interface. CreateItem works through either path,
    // since reply() goes by the method and not by the path.
    add(defaultAlias, "org.freedesktop.Secret.Collection");
    for (int index = 0; index < m_items.size(); ++index) {
        add(itemPath(index), "org.freedesktop.Secret.Item");
    }
    // Sessions end with the old connection. The counter is not reset here, so a session opened
    // after a restart gets a path not used before.
    m_sessionPaths.clear();
    g_autoptr(GVariant) owned = g_dbus_connection_call_sync(m_connection,
                                                            "org.freedesktop.DBus",
                                                            "/org/freedesktop/DBus",
                                                            "org.freedesktop.DBus",
                                                            "RequestName",
                                                            g_variant_new("(su)", busName, 4u /* DO_NOT_QUEUE */),
                                                            G_VARIANT_TYPE("(u)"),
                                                            G_DBUS_CALL_FLAGS_NONE,
                                                            10000,
                                                            nullptr,
                                                            &error);
    // Stays 0 when the call itself fails, so that case and a name owned by somebody else (answer
    // 3) both end in the branch below, which undoes the registrations.
    guint32 result = 0;
    if (owned) {
        g_variant_get(owned, "(u)", &result);
    }
    if (result != 1 /* PRIMARY_OWNER */) {
        qWarning("stand-in Secret Service: %s not taken", busName);
        leave();
        return false;
    }
    if (announceFirst) {
        announce();
    }
    return true;
}

void StandInSecretService::add(const QByteArray &path, const char *interface)
{
    // Property reads reach methodCalled as well, each answered as the case says.
    static const GDBusInterfaceVTable vtable = { methodCalled, nullptr, nullptr, { nullptr } };
    // The id is kept for leave() to unregister. The object is registered with a bare pointer to
    // this one, so leave() has to run before it is destroyed, as the destructor sees to.
    m_registrations.append(g_dbus_connection_register_object(m_connection, path.constData(), interfaceInfo(interface), &vtable, this, nullptr, nullptr));
}

// As a provider that has just started: its collection before anyone could
// read the list of them, and once with arguments of the wrong type.
void StandInSecretService::announce()
{
    // A null destination makes these broadcasts.
    for (const char *signal : { "CollectionCreated", "CollectionChanged" }) {
        g_dbus_connection_emit_signal(
            m_connection, nullptr, servicePath, "org.freedesktop.Secret.Service", signal, g_variant_new("(o)", collectionPath), nullptr);
    }
    // GDBus does not check emitted signals against the XML, so this leaves with the signature (s)
    // where (o) is declared.
    g_dbus_connection_emit_signal(
        m_connection, nullptr, servicePath, "org.freedesktop.Secret.Service", "CollectionCreated", g_variant_new("(s)", "not a path"), nullptr);
    // Names an item that does not exist: the path is one past the last, so with two items it ends
    // in /3, where no object is registered.
    g_dbus_connection_emit_signal(m_connection,
                                  nullptr,
                                  collectionPath,
                                  "org.freedesktop.Secret.Collection",
                                  "ItemCreated",
                                  g_variant_new("(o)", itemPath(m_items.size()).constData()),
                                  nullptr);
    // Emitting only queues the signals; this returns once they have been written out.
    g_dbus_connection_flush_sync(m_connection, nullptr, nullptr);
}

void StandInSecretService::leave()
{
    // Lets the destructor, start() and the failure path call this without knowing whether a
    // connection is open.
    if (!m_connection) {
        return;
    }
    for (guint registration : qAsConst(m_registrations)) {
        g_dbus_connection_unregister_object(m_connection, registration);
    }
    m_registrations.clear();
    // Replies just given may still be queued, and closing does not wait for them. serve() relies
    // on this flush when it leaves right after an answer.
    g_dbus_connection_flush_sync(m_connection, nullptr, nullptr);
    g_dbus_connection_close_sync(m_connection, nullptr, nullptr);
    g_clear_object(&m_connection);
    // Calls never answered go with the connection, as with a provider that quits.
    for (GDBusMethodInvocation *invocation : qAsConst(m_never)) {
        // Each invocation comes with a reference that answering would have used up; for a held
        // call it is dropped here, and no reply is sent.
        g_object_unref(invocation);
    }
    m_never.clear();
}

void StandInSecretService::addItem(const Item &item)
{
    m_items.append(item);
    // Restarting registers the new item's object. It also ends the open sessions and drops the
    // held calls, so a client sees the provider go and come back.
    if (m_connection) {
        start();
    }
}

void StandInSecretService::setAnswer(const QString &method, Answer answer)
{
    // Keyed by the bare method name: "Get" covers single property reads on all interfaces. The
    // setting stays until it is replaced.
    m_answers.insert(method, answer);
}

void StandInSecretService::leaveAfter(const QString &method, bool comeBack)
{
    // Takes effect once, after the next call of the method that reaches reply(). Calls that
    // serve() holds or fails beforehand do not use it up.
    m_leaveAfter.insert(method, comeBack);
}

void StandInSecretService::methodCalled(
    GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *method, GVariant *, GDBusMethodInvocation *invocation, gpointer self)
{
    // GLib needs a plain function, so the object travels as the user data given in add().
    static_cast<StandInSecretService *>(self)->serve(invocation, QString::fromUtf8(method));
}

void StandInSecretService::serve(GDBusMethodInvocation *invocation, const QString &method)
{
    // Counted and announced before the behaviour is looked up, so held and failed calls count too,
    // and a directly connected slot can still change the answer to this very call with
    // setAnswer().
    ++m_calls[method];
    Q_EMIT called(method);
    const Answer answer = m_answers.value(method, Answer::Now);
    if (answer == Answer::Never) {
        // The caller is left waiting until its own timeout or until leave() closes the connection.
        m_never.append(invocation);
        return;
    }
    if (answer == Answer::NoOwner) {
        // Only the error says so: the service keeps its name and goes on serving.
        g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.NameHasNoOwner", "the stand-in has just left the bus");
        return;
    }
    if (answer == Answer::Error) {
        g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed", "made-up failure of the stand-in");
        return;
    }
    if (answer == Answer::Cancelled) {
        // GLib encodes the error domain and code in the D-Bus error name, so a GDBus client gets
        // back G_IO_ERROR_CANCELLED, as if its own call had been cancelled.
        g_dbus_method_invocation_return_error_literal(invocation, G_IO_ERROR, G_IO_ERROR_CANCELLED, "made-up failure of the stand-in, sent as a cancel");
        return;
    }
    // Shared by the immediate and the late answer. A late one is worked out only when the timer
    // fires, so it reflects the items as they are then. The method name is copied because the
    // invocation is used up by answering.
    const auto answerNow = [this, invocation, method] {
        const QString path = QString::fromUtf8(g_dbus_method_invocation_get_object_path(invocation));
        QString error;
        GVariant *value = reply(method, path, g_dbus_method_invocation_get_parameters(invocation), error);
        if (value) {
            g_dbus_method_invocation_return_value(invocation, value);
        } else {
            // reply() reports errors as "name:text". D-Bus error names contain no colon, so the
            // first one separates them: "org.freedesktop.Secret.Error.NoSession:no such session"
            // gives the name up to "NoSession" and the text "no such session".
            const int colon = error.indexOf(QLatin1Char(':'));
            g_dbus_method_invocation_return_dbus_error(invocation, error.left(colon).toUtf8().constData(), error.mid(colon + 1).toUtf8().constData());
        }
        // Comes after the answer, so the caller gets its reply before the name disappears. The
        // entry is taken out first, which keeps a provider that came back from leaving again at
        // the next call.
        if (m_leaveAfter.contains(method)) {
            const bool comeBack = m_leaveAfter.take(method);
            leave();
            if (comeBack) {
                start();
            }
        }
    };
    if (answer == Answer::Late) {
        // A timer instead of a sleep keeps the service responsive: calls that come in meanwhile
        // are answered first.
        QTimer::singleShot(1000, this, answerNow);
        return;
    }
    answerNow();
}

// Returns a floating value for the invocation to take over, or nullptr with `error` set.
GVariant *StandInSecretService::reply(const QString &method, const QString &path, GVariant *parameters, QString &error)
{
    if (method == QLatin1String("Get") || method == QLatin1String("GetAll")) {
        const gchar *interface = nullptr;
        // Stays null for GetAll. properties() then gets an empty name, which stands for all of
        // them, and the last line of this block picks the matching reply type.
        const gchar *property = nullptr;
        if (method == QLatin1String("Get")) {
            g_variant_get(parameters, "(&s&s)", &interface, &property);
        } else {
            g_variant_get(parameters, "(&s)", &interface);
        }
        GVariant *value = properties(path, QString::fromUtf8(interface), QString::fromUtf8(property));
        // Happens only for a single property: GetAll gets at least an empty dictionary, even for
        // an unknown path.
        if (!value) {
            error = QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty:no such property");
            return nullptr;
        }
        return property ? g_variant_new("(v)", value) : g_variant_new("(@a{sv})", value);
    }
    if (method == QLatin1String("OpenSession")) {
        const gchar *algorithm = nullptr;
        g_variant_get(parameters, "(&sv)", &algorithm, nullptr);
        // A client that asks for an encrypted session first takes this error as the cue to ask
        // again for a plain one.
        if (g_strcmp0(algorithm, "plain") != 0) {
            error = QStringLiteral("org.freedesktop.DBus.Error.NotSupported:the stand-in keeps its secrets plain");
            return nullptr;
        }
        // The first session gets number 1, which leaves 0 free to mean "unknown" in secrets(). The
        // number also decides which of an item's values the session is given.
        const QString session = QStringLiteral("/org/freedesktop/secrets/session/%1").arg(++m_sessions);
        m_sessionPaths.insert(session, m_sessions);
        return g_variant_new("(vo)", g_variant_new_string(""), session.toUtf8().constData());
    }
    if (method == QLatin1String("SearchItems")) {
        return searchItems(parameters);
    }
    if (method == QLatin1String("GetSecrets")) {
        return secrets(parameters, error);
    }
    if (method == QLatin1String("Unlock")) {
        // This format allocates only the array; the strings still belong to `parameters`, so
        // freeing the array alone is right.
        g_autofree const gchar **objects = nullptr;
        g_variant_get(parameters, "(^a&o)", &objects);
        for (const gchar **object = objects; object && *object; ++object) {
            for (int index = 0; index < m_items.size(); ++index) {
                if (itemPath(index) == *object) {
                    m_items[index].locked = false;
                }
            }
        }
        // The whole request is returned as unlocked, including paths that matched no item. The
        // path "/" says that no prompt is needed.
        g_autoptr(GVariant) unlocked = g_variant_get_child_value(parameters, 0);
        return g_variant_new("(@ao@o)", unlocked, g_variant_new_object_path("/"));
    }
    if (method == QLatin1String("CreateItem")) {
        return createItem(parameters);
    }
    if (method == QLatin1String("ReadAlias")) {
        // The alias asked for is not looked at: each one leads to the one collection.
        return g_variant_new("(o)", collectionPath);
    }
    if (method == QLatin1String("Close")) {
        m_sessionPaths.remove(path);
        return g_variant_new("()");
    }
    error = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod:the stand-in does not do %1").arg(method);
    return nullptr;
}

// The properties of one interface (`property` empty: all of them as a{sv}).
GVariant *StandInSecretService::properties(const QString &path, const QString &interface, const QString &property) const
{
    // Path and interface have to fit together. Otherwise the map stays empty, which gives nullptr
    // for a named property and an empty dictionary for all.
    QMap<QString, GVariant *> values;
    if (path == QLatin1String(servicePath) && interface == QLatin1String("org.freedesktop.Secret.Service")) {
        values.insert(QStringLiteral("Collections"), paths({ collectionPath }));
    } else if (path == QLatin1String(collectionPath) && interface == QLatin1String("org.freedesktop.Secret.Collection")) {
        QList<QByteArray> items;
        for (int index = 0; index < m_items.size(); ++index) {
            items.append(itemPath(index));
        }
        values.insert(QStringLiteral("Items"), paths(items));
        values.insert(QStringLiteral("Label"), g_variant_new_string("Stand-in"));
        values.insert(QStringLiteral("Locked"), g_variant_new_boolean(false));
    } else if (interface == QLatin1String("org.freedesktop.Secret.Item")) {
        for (int index = 0; index < m_items.size(); ++index) {
            if (itemPath(index) != path.toUtf8()) {
                continue;
            }
            const Item &item = m_items.at(index);
            GVariantBuilder attributes;
            g_variant_builder_init(&attributes, G_VARIANT_TYPE("a{ss}"));
            g_variant_builder_add(&attributes, "{ss}", "connection-uuid", item.uuid.toUtf8().constData());
            g_variant_builder_add(&attributes, "{ss}", "setting-name", item.settingName.toUtf8().constData());
            g_variant_builder_add(&attributes, "{ss}", "setting-key", item.settingKey.toUtf8().constData());
            g_variant_builder_add(&attributes, "{ss}", "xdg:schema", "org.freedesktop.NetworkManager.Connection");
            values.insert(QStringLiteral("Attributes"), g_variant_builder_end(&attributes));
            values.insert(QStringLiteral("Label"), g_variant_new_string(qPrintable(item.settingKey)));
            values.insert(QStringLiteral("Locked"), g_variant_new_boolean(false));
        }
    }
    if (!property.isEmpty()) {
        // Taking the wanted value out leaves the others, which nobody will own. They are still
        // floating, so each is sunk and then released. An unknown name yields nullptr.
        GVariant *value = values.take(property);
        for (GVariant *rest : qAsConst(values)) {
            g_variant_unref(g_variant_ref_sink(rest));
        }
        return value;
    }
    GVariantBuilder all;
    g_variant_builder_init(&all, G_VARIANT_TYPE("a{sv}"));
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        // The builder takes over the floating values, so nothing is left to release here.
        g_variant_builder_add(&all, "{sv}", value.key().toUtf8().constData(), value.value());
    }
    return g_variant_builder_end(&all);
}

// Replaces the item of the same connection, setting and key, if any.
GVariant *StandInSecretService::createItem(GVariant *parameters)
{
    g_autoptr(GVariant) properties = g_variant_get_child_value(parameters, 0);
    // Null when the caller sent no attributes of this type; the lambda below then gives empty
    // strings for all three fields.
    g_autoptr(GVariant) attributes = g_variant_lookup_value(properties, "org.freedesktop.Secret.Item.Attributes", G_VARIANT_TYPE("a{ss}"));
    const auto attribute = [&attributes](const char *name) {
        const gchar *value = nullptr;
        return attributes && g_variant_lookup(attributes, name, "&s", &value) ? QString::fromUtf8(value) : QString();
    };
    const Item item { attribute("connection-uuid"), attribute("setting-name"), attribute("setting-key"), {} };
    g_autoptr(GVariant) secret = g_variant_get_child_value(parameters, 1);
    // A secret is session, parameters, value and content type, so index 2 is the value.
    g_autoptr(GVariant) bytes = g_variant_get_child_value(secret, 2);
    gsize length = 0;
    // Points into `bytes` and holds no copy; QByteArray makes one below while `bytes` is still
    // alive.
    const auto *value = static_cast<const char *>(g_variant_get_fixed_array(bytes, &length, 1));
    int index = 0;
    // Ends at the matching item, or at m_items.size() when there is none.
    while (index < m_items.size() &&
           !(m_items.at(index).uuid == item.uuid && m_items.at(index).settingName == item.settingName && m_items.at(index).settingKey == item.settingKey)) {
        ++index;
    }
    if (index == m_items.size()) {
        m_items.append(item);
        // The object is registered on the running connection, so unlike addItem() this needs no
        // restart and the caller's session stays valid.
        add(itemPath(index), "org.freedesktop.Secret.Item");
    }
    // Puts a single value in place of the whole list, so from now on all sessions read the same
    // one, whatever their number.
    m_items[index].values = { QByteArray(value, int(length)) };
    return g_variant_new("(oo)", itemPath(index).constData(), "/");
}

GVariant *StandInSecretService::searchItems(GVariant *parameters) const
{
    // The strings that the iterator gives out belong to `parameters`; the map holds copies.
    QHash<QString, QString> wanted;
    g_autoptr(GVariantIter) iter = nullptr;
    g_variant_get(parameters, "(a{ss})", &iter);
    const gchar *name = nullptr;
    const gchar *value = nullptr;
    while (g_variant_iter_next(iter, "{&s&s}", &name, &value)) {
        wanted.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    }
    QList<QByteArray> found;
    QList<QByteArray> locked;
    for (int index = 0; index < m_items.size(); ++index) {
        const Item &item = m_items.at(index);
        const QHash<QString, QString> has {
            { QStringLiteral("connection-uuid"), item.uuid },
            { QStringLiteral("setting-name"), item.settingName },
            { QStringLiteral("setting-key"), item.settingKey },
            { QStringLiteral("xdg:schema"), QStringLiteral("org.freedesktop.NetworkManager.Connection") },
        };
        // All wanted attributes must agree, so an empty search matches each item. An attribute the
        // item lacks reads as an empty string, and a non-empty value wanted for it rules the item
        // out.
        bool matches = true;
        for (auto want = wanted.cbegin(); want != wanted.cend(); ++want) {
            matches = matches && has.value(want.key()) == want.value();
        }
        // A match goes into just one of the two lists. Once Unlock has cleared the flag, the same
        // search reports the item in the first.
        if (matches) {
            (item.locked ? locked : found).append(itemPath(index));
        }
    }
    return g_variant_new("(@ao@ao)", paths(found), paths(locked));
}

GVariant *StandInSecretService::secrets(GVariant *parameters, QString &error) const
{
    g_autofree const gchar **items = nullptr;
    const gchar *session = nullptr;
    g_variant_get(parameters, "(^a&o&o)", &items, &session);
    // Gives 0 for a path that is not in the map, such as a session from before a restart.
    const int number = m_sessionPaths.value(QString::fromUtf8(session));
    if (number == 0) {
        error = QStringLiteral("org.freedesktop.Secret.Error.NoSession:no such session");
        return nullptr;
    }
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a{o(oayays)}"));
    for (const gchar **item = items; item && *item; ++item) {
        for (int index = 0; index < m_items.size(); ++index) {
            const QList<QByteArray> &values = m_items.at(index).values;
            // An unknown path or an item without a value is left out of the reply; the call still
            // succeeds with the rest.
            if (itemPath(index) != *item || values.isEmpty()) {
                continue;
            }
            // Lets a test give later sessions a different secret. With two values, session 1 gets
            // index 0 and session 2 index 1; session 5 gets qMin(5, 2) - 1 = 1 as well, so the
            // last value repeats.
            const QByteArray &value = values.at(qMin(number, values.size()) - 1);
            // The first byte array is the cipher's parameters, empty because a plain session has
            // none. The second is the secret with its explicit length, so zero bytes in it
            // survive.
            g_variant_builder_add(&builder,
                                  "{o(o@ay@ays)}",
                                  *item,
                                  session,
                                  g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
                                  g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, value.constData(), gsize(value.size()), 1),
                                  "text/plain");
        }
    }
    return g_variant_new("(@a{o(oayays)})", g_variant_builder_end(&builder));
}

} // namespace testbed
