<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>需要 Wi-Fi 认证</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>访问无线网络</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>需要密码或加密密钥</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>需要有线网络认证</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>有线网络 %1 需要密码</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>需要 VPN 认证</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN 连接 %1 需要密码</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
</context>
</TS>
