#pragma once
// The form framework's fixed names: the resource paths of the UI root canvas template and of the form
// path table, the root canvas's tag and the names of the nodes the form manager finds under it.
#include <string_view>

class SysDefine {
public:
    // Resource path of the root canvas template.
    static constexpr std::string_view SYS_PATH_CANVAS = "Canvas";
    // Resource path of the form path table (the resource loader reads the backslash as a separator).
    static constexpr std::string_view SYS_PATH_UIFORMS_CONFFIG_INFO = "ConfigInfos\\UIFormConfigInfo";
    // Tag of the root canvas object.
    static constexpr std::string_view SYS_TAG_CANVAS = "_TagCanvas";
    // The three layer nodes and the scripts node under the root canvas.
    static constexpr std::string_view SYS_NORMAL_NODE = "Normal";
    static constexpr std::string_view SYS_FIXED_NODE = "Fixed";
    static constexpr std::string_view SYS_POPUP_NODE = "PopUp";
    static constexpr std::string_view SYS_SCRIPTMANAGER_NODE = "_ScriprMgr";
};
