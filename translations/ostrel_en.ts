<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ByteSize</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewHeader</name>
    <message numerus="yes">
        <source>Animated image, %n frames: the preview shows the first.</source>
        <translation>
            <numerusform>Animated image, %n frame: the preview shows the first.</numerusform>
            <numerusform>Animated image, %n frames: the preview shows the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the preview shows the first.</source>
        <translation>
            <numerusform>%n page: the preview shows the first.</numerusform>
            <numerusform>%n pages: the preview shows the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the preview shows the first.</source>
        <translation>
            <numerusform>%n image in one file: the preview shows the first.</numerusform>
            <numerusform>%n images in one file: the preview shows the first.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message numerus="yes">
        <source>%n pages: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n page: %1 output keeps only the first.</numerusform>
            <numerusform>%n pages: %1 output keeps only the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: %1 output keeps only the first.</source>
        <translation>
            <numerusform>%n image in one file: %1 output keeps only the first.</numerusform>
            <numerusform>%n images in one file: %1 output keeps only the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: %1 output keeps only the first.</source>
        <translation>
            <numerusform>Animated, %n frame: %1 output keeps only the first.</numerusform>
            <numerusform>Animated, %n frames: %1 output keeps only the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n page: the PNG quantizer keeps only the first.</numerusform>
            <numerusform>%n pages: the PNG quantizer keeps only the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n images in one file: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>%n image in one file: the PNG quantizer keeps only the first.</numerusform>
            <numerusform>%n images in one file: the PNG quantizer keeps only the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Animated, %n frames: the PNG quantizer keeps only the first.</source>
        <translation>
            <numerusform>Animated, %n frame: the PNG quantizer keeps only the first.</numerusform>
            <numerusform>Animated, %n frames: the PNG quantizer keeps only the first.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>%n compressed</numerusform>
            <numerusform>%n compressed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1/%n files  %2%  saved %3</source>
        <translation>
            <numerusform>%1/%n files  %2%  saved %3</numerusform>
            <numerusform>%1/%n files  %2%  saved %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::FileTableViewModel</name>
    <message numerus="yes">
        <source>Show %n Items in File Manager</source>
        <translation>
            <numerusform>Show %n Item in File Manager</numerusform>
            <numerusform>Show %n Items in File Manager</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Items</source>
        <translation>
            <numerusform>Remove %n Item</numerusform>
            <numerusform>Remove %n Items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrel::MainWindowViewModel</name>
    <message numerus="yes">
        <source>%n images</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n compressed</source>
        <translation>
            <numerusform>%n compressed</numerusform>
            <numerusform>%n compressed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
</context>
</TS>
