<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>VPN connection %1 needs password</source>
        <translation>Для подключения VPN нужен пароль</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <translation>Для подключения DSL %1 нужен пароль пользователя %1</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <translation>Для проводной сети %L1 нужен пароль</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Отменить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="obsolete">Закрыть</translation>
    </message>
    <message>
        <source>password</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n request(s) of %1 wait</source>
        <translation>
            <numerusform>%n запрос от %1 ждёт</numerusform>
            <numerusform>Запроса от %1 ждут</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
</TS>
