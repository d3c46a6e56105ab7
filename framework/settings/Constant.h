#pragma once

namespace dirudu {

// The home space's shared vocabulary: command and event names, render layers, stored-key names,
// permissions, default numbers, and the run-time switches set by the debug settings and the
// developer mode.
class Constant {
public:
    // Run-time switches and distances (start values for every run).
    static bool& EnableDebugView();
    static bool& UseDebugView();
    static bool& ForceStartTutorial();
    static float& DefaultHorizontalDistance();
    static float& TutorialHorizontalDistance();
    // Windows and the tutorial are placed upright by gravity (the edition's setting).
    static bool UseGravity();

    // Render layers.
    static constexpr int LeftEye = 9;
    static constexpr int RightEye = 10;
    static constexpr int RecordIgnore = 11;
    static constexpr int PageTrigger = 12;
    static constexpr int MagnifierViewLayer = 13;
    static constexpr int LaserLineLayer = 14;
    static constexpr int WaterMarkLayer = 16;
    static constexpr int ControllerModelLayer = 18;

    static constexpr int DefaultRenderFPS = 45;
    static constexpr int DefaultDisplayRenderFPS = 24;
    static constexpr float DefaultRenderScale = 1.0f;
    static constexpr float DefaultDisplayScale = 0.9f;
    static constexpr int DefaultAntiAliasing = 2;
    static constexpr float ImuCalibrationPitchUp = 30.0f;
    static constexpr float ImuCalibrationPitchDown = -30.0f;
    static constexpr float ImuCalibrationPitchDelta = 2.0f;
    static constexpr float ImuCalibrationPhaseLastTime = 5.0f;
    static constexpr float ImuCalibrationOutoftime = 60.0f;

    // Stored keys.
    static constexpr const char* IsFirstStartUpKey = "isFirstStart";
    static constexpr const char* ShouldIgnoreLaserLostKey = "shouldIgnoreLaserLost";
    static constexpr const char* IsFirstDoubleClick = "isFirstDoubleClick";
    static constexpr const char* IsFirstVodRelateTip = "isFirstVodRelateTip";
    static constexpr const char* HasKnown0DofStableSetting = "HasKnown0DofStableSetting";

    static constexpr const char* Event_HomeModule_VolumeKeyEvent = "Event_HomeModule_VolumeChangeOnKeyPressed";
    static constexpr const char* Trigger_Recent_Controller = "Trigger_Recent_Controller";
    static constexpr const char* Trigger_SetDownApp = "Trigger_SetDownApp";
    static constexpr const char* Trigger_HomeButton = "Trigger_Home";
    static constexpr const char* Trigger_TriggerButton = "Trigger_Trigger";
    static constexpr const char* Permission_READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr const char* Permission_READ_CALL_LOG = "android.permission.READ_CALL_LOG";
    static constexpr const char* Permission_READ_CONTACTS = "android.permission.READ_CONTACTS";
    static constexpr const char* Permission_RECEIVE_SMS = "android.permission.RECEIVE_SMS";
    static constexpr const char* Notify_OnBundleInfoRemoved = "Notify_OnBundleInfoRemoved";
    static constexpr const char* DefaultWebViewAppName = "Custom Web";
    static constexpr const char* MRWidget_Name_NBrowser = "Browser";
    static constexpr const char* DialogOpenMRWhileRecording = "DialogOpenMRWhileRecording";
    static constexpr const char* DialogAppNotSupportOnDevice = "DialogAppNotSupportOnDevice";
    // The launch extra given to mixed-reality applications started from the home space.
    static constexpr const char* DiruduStartMRAppIntentKey = "launch_mr_zvsdk";
    static constexpr const char* DiruduStartMRAppIntentValue = "1";
    // The package prefix of the home space's own applications.
    static constexpr const char* Package_Dirudu = "ai.zelvo.dirudu";
    static constexpr const char* Cache_Thumbnails = "Cache_Thumbnails";

    // Commands and events; each holds its own name.
    // Raised by the main object with the paused flag; heard by the video recorder.
    static constexpr const char* Event_Application_Pause = "Event_Application_Pause";
    static constexpr const char* Commond_WheelModule_ResetLaser = "Commond_WheelModule_ResetLaser";
    static constexpr const char* Commond_WheelModule_Pin = "Commond_WheelModule_Pin";
    static constexpr const char* Commond_WheelModule_Collect = "Commond_WheelModule_Collect";
    static constexpr const char* Commond_WheelModule_SnapShot = "Commond_WheelModule_SnapShot";
    static constexpr const char* Commond_WheelModule_OpenHome = "Commond_WheelModule_OpenHome";
    static constexpr const char* Commond_WheelModule_CloseAll = "Commond_WheelModule_CloseAll";
    static constexpr const char* Commond_WheelModule_GoBack = "Commond_WheelModule_GoBack";
    static constexpr const char* Commond_WheelModule_RecordVideo = "Commond_WheelModule_RecordVideo";
    static constexpr const char* Command_HomeModule_Shutdown = "Command_HomeModule_Shutdown";
    static constexpr const char* Command_FrameModule_OpenBundle = "Command_FrameModule_OpenBundle";
    static constexpr const char* Command_RURir_PullApps = "Command_RURir_PullApps";
    static constexpr const char* Command_RURir_SearchApps = "Command_RURir_SearchApps";
    static constexpr const char* Command_RURir_Clear = "Command_RURir_Clear";
    static constexpr const char* Command_Frame_AddBookmark = "Command_Frame_AddBookmark";
    static constexpr const char* Command_Frame_RemoveBookmark = "Command_Frame_RemoveBookmark";
    static constexpr const char* Event_Application_ReadyToQuit = "Event_Application_ReadyToQuit";
    static constexpr const char* Event_TakePictureModule_SnapShot = "Event_TakePictureModule_SnapShot";
    static constexpr const char* Event_TakePictureModule_SnapShot_Finish = "Event_TakePictureModule_SnapShot_Finish";
    static constexpr const char* Event_VideoRecordModule_StartRecordVideo = "Event_VideoRecordModule_StartRecordVideo";
    static constexpr const char* Event_VideoRecordModule_RecordFailed = "Event_VideoRecordModule_RecordFailed";
    static constexpr const char* Event_VideoRecordModule_UserStopAction = "Event_VideoRecordModule_UserStopAction";
    static constexpr const char* Event_VideoRecordModule_StopRecordVideo = "Event_VideoRecordModule_StopRecordVideo";
    static constexpr const char* Event_VideoRecordModule_FinishRecordVideo = "Event_VideoRecordModule_FinishRecordVideo";
    static constexpr const char* Event_VideoRecordModule_FinishRecordVideo_MR = "Event_VideoRecordModule_FinishRecordVideo_MR";
    static constexpr const char* Event_VideoRecordModule_RecordVideo_Finish = "Event_VideoRecordModule_RecordVideo_Finish";
    static constexpr const char* Event_NotificationModule_SendNotification = "Event_NotificationModule_SendNotification";
    static constexpr const char* Event_ImuCalibration_Start = "Event_ImuCalibration_Start";
    static constexpr const char* Event_ImuCalibration_Stop = "Event_ImuCalibration_Stop";
    static constexpr const char* Event_WheelModule_Enable = "Event_WheelModule_Enable";
    static constexpr const char* Event_WheelModule_Disable = "Event_WheelModule_Disable";
    static constexpr const char* Event_WheelModule_UpdatePinState = "Event_WheelModule_UpdatePinState";
    static constexpr const char* Event_IconModule_FillGroup = "Event_IconModule_FillGroup";
    static constexpr const char* Event_IconModule_Insert = "Event_IconModule_Insert";
    static constexpr const char* Event_IconModule_InsertToTail = "Event_IconModule_InsertToTail";
    static constexpr const char* Event_IconModule_Delet = "Event_IconModule_Delet";
    static constexpr const char* Event_IconModule_SaveGroupsData = "Event_IconModule_SaveGroupsData";
    static constexpr const char* Event_IconModule_CreateGroupEntity_Req = "Event_IconModule_CreateGroupEntity_Req";
    static constexpr const char* Event_IconModule_CreateGroupEntity_Rsp = "Event_IconModule_CreateGroupEntity_Rsp";
    static constexpr const char* Event_IconModule_AddAppInfo_Req = "Event_IconModule_AddAppInfo_Req";
    static constexpr const char* Event_IconModule_RenameBundle = "Event_IconModule_RenameBundle";
    static constexpr const char* Event_FrameModule_OpenAppInfo = "Event_FrameModule_OpenAppInfo";
    static constexpr const char* Event_FrameModule_AppOpen = "Event_FrameModule_AppOpen";
    static constexpr const char* Event_HomeModule_StatusBar_AdjustBarExclusively = "Event_HomeModule_StatusBar_AdjustBarExclusively";
    static constexpr const char* Event_HomeModule_StatusBar_OnBrightnessAdjusted = "Event_HomeModule_StatusBar_OnBrightnessAdjusted";
    static constexpr const char* Event_HomeModule_BrightnessChangeOnKeyPressed = "Event_HomeModule_BrightnessChangeOnKeyPressed";
    static constexpr const char* EVENT_PICKUP_FRAME = "EVENT_PICKUP_FRAME";
    static constexpr const char* EVENT_DROP_FRAME = "EVENT_DROP_FRAME";
    static constexpr const char* Event_Refresh_Permission_State = "Event_Refresh_Permission_State";
    static constexpr const char* Event_FrameInfoProxy_OnFrameInfoAdded = "Event_FrameInfoProxy_OnFrameInfoAdded";
    static constexpr const char* Event_FrameInfoProxy_OnFrameInfoRemoved = "Event_FrameInfoProxy_OnFrameInfoRemoved";
    static constexpr const char* Event_FrameModule_AddNewOrUpdateIcon = "Event_FrameModule_AddNewOrUpdateIcon";
    static constexpr const char* Event_FrameModule_RemoveIcon = "Event_FrameModule_RemoveIcon";
    static constexpr const char* Event_PicUp_Item = "Event_PicUp_Item";
    static constexpr const char* Event_Drop_Item = "Event_Drop_Item";
    static constexpr const char* Event_MagnifierModule_Open = "Event_MagnifierModule_Open";
    static constexpr const char* Event_MagnifierModule_Close = "Event_MagnifierModule_Close";
    static constexpr const char* Event_MagnifierModule_Switch = "Event_MagnifierModule_Switch";
    static constexpr const char* Event_MainMenu_Toggle = "Event_MainMenu_Toggle";
    static constexpr const char* Event_Home_Avoid_Hit_Widgets = "Event_Home_Avoid_Hit_Widgets";
    static constexpr const char* Event_Home_Show_All_Opened_Widget = "Event_Home_Show_All_Opened_Widget";
    static constexpr const char* Event_MainMenu_OnActiveStateChanged = "Event_MainMenu_OnActiveStateChanged";
    static constexpr const char* Event_DialogModule_Rename = "Event_DialogModule_Rename";
    static constexpr const char* Event_DialogModule_OnRename = "Event_DialogModule_OnRename";
    static constexpr const char* Event_Tutorial_Move = "Event_Tutorial_Move";
    static constexpr const char* Event_Tutorial_Open = "Event_Tutorial_Open";
    static constexpr const char* Event_Tutorial_Close = "Event_Tutorial_Close";
    static constexpr const char* Event_Tutorial_Skip = "Event_Tutorial_Skip";
    static constexpr const char* Event_Tutorial_Back = "Event_Tutorial_Back";
    static constexpr const char* Event_Tutorial_ResetView = "Event_Tutorial_ResetView";
    static constexpr const char* Event_Tutorial_SwitchView = "Event_Tutorial_SwitchView";
    static constexpr const char* Event_Shutdown = "Event_Shutdown";
    static constexpr const char* Event_SwithToMirrorMode = "Event_SwithToMirrorMode";
    static constexpr const char* Event_Tutorial_LaserShake = "Event_Tutorial_LaserShake";
    static constexpr const char* Event_OnFoldStateEnter = "Event_OnFoldStateEnter";
    static constexpr const char* Event_OnFoldStateExit = "Event_OnFoldStateExit";
    static constexpr const char* Event_WebViewModule_OpenWidgetFromHome = "Event_WebViewModule_OpenWidgetFromHome";
    static constexpr const char* Event_WebViewModule_SearchFromHome = "Event_WebViewModule_SearchFromHome";
    static constexpr const char* Event_WebViewModule_AddNewTab = "Event_WebViewModule_AddNewTab";
    static constexpr const char* Event_WebViewModule_AddBookmark = "Event_WebViewModule_AddBookmark";
    static constexpr const char* Event_WebViewModule_RemoveBookmark = "Event_WebViewModule_RemoveBookmark";
    static constexpr const char* Event_WebViewModule_RecentlyBrowsedChanged = "Event_WebViewModule_RecentlyBrowsedChanged";
    static constexpr const char* Event_WebViewModule_HomePageFillData = "Event_WebViewModule_HomePageFillData";
    static constexpr const char* Event_WebViewModule_OpenFromJS = "Event_WebViewModule_OpenFromJS";
    static constexpr const char* Event_WebViewModule_OnCreateNativeWebView = "Event_WebViewModule_OnCreateNativeWebView";
    static constexpr const char* Event_WebViewModule_OnCloseNativeWebView = "Event_WebViewModule_OnCloseNativeWebView";
    static constexpr const char* Event_WebViewModule_EnterWaterfallBrowserState = "Event_WebViewModule_EnterWaterfallBrowserState";
    static constexpr const char* Event_WebViewModule_EnterFreeBrowserState = "Event_WebViewModule_EnterFreeBrowserState";
    static constexpr const char* Event_WebViewModule_EnterAroundBrowserState = "Event_WebViewModule_EnterAroundBrowserState";
    static constexpr const char* Event_WebViewModule_DisplayModeChange = "Event_WebViewModule_DisplayModeChange";
    static constexpr const char* Event_WebViewModule_UpdateMeshShape = "Event_WebViewModule_UpdateMeshShape";
    static constexpr const char* Event_WebViewModule_HideMaxMin = "Event_WebViewModule_HideMaxMin";
    static constexpr const char* Event_WebViewModule_ShowMaxMin = "Event_WebViewModule_ShowMaxMin";
    static constexpr const char* Event_WebViewModule_BackFromMax = "Event_WebViewModule_BackFromMax";
    static constexpr const char* Event_AppInfoProxy_OnNewAppInstalled = "Event_AppInfoProxy_OnNewAppInstalled";
    static constexpr const char* Event_AppInfoProxy_OnAppUninstalled = "Event_AppInfoProxy_OnAppUninstalled";
    static constexpr const char* Event_AutoTriggerResetLaser = "Event_AutoTriggerResetLaser";
    static constexpr const char* Event_RURirAppDetail = "Event_RURirAppDetail";
    static constexpr const char* Event_RURirAppsUpdate = "Event_RURirAppsUpdate";
    static constexpr const char* Event_RURirSearch = "Event_RURirSearch";
    static constexpr const char* Event_RURirPackageChange = "Event_RURirPackageChange";
    static constexpr const char* Event_MediaPlayer_Open = "Event_MediaPlayer_Open";
    static constexpr const char* Event_Bicycle_Open = "Event_Bicycle_Open";
    static constexpr const char* Event_Share_Open = "Event_Share_Open";
};

}  // namespace dirudu
