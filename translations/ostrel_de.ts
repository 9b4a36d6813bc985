<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PreviewHeader</name>
    <message>
        <source>Animated image, %1 frames: the preview shows the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages: the preview shows the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 images in one file: the preview shows the first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsEngineSection</name>
    <message>
        <source>Keep HDR gain map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>This installation belongs to the system&apos;s package manager: update it there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy cannot replace itself: install the new version the way you installed this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
