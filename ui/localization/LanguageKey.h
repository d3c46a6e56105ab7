#pragma once

#include <array>

namespace dirudu {

// The localisation keys code refers to by name; each constant's value is its name. Keys ending in
// _param_N are format texts that take N arguments ("{0}" and so on).
struct LanguageKey {
    static constexpr const char* common_confirm = "common_confirm";
    static constexpr const char* common_cancel = "common_cancel";
    static constexpr const char* tip_follow_on = "tip_follow_on";
    static constexpr const char* controller_6dof = "controller_6dof";
    static constexpr const char* controller_3dof = "controller_3dof";
    static constexpr const char* controller_0dof = "controller_0dof";
    static constexpr const char* controller_follow_mode_on = "controller_follow_mode_on";
    static constexpr const char* controller_follow_mode_off = "controller_follow_mode_off";
    static constexpr const char* tip_tracking_6dof_on = "tip_tracking_6dof_on";
    static constexpr const char* tip_tracking_3dof_on = "tip_tracking_3dof_on";
    static constexpr const char* tip_tracking_0dof_on = "tip_tracking_0dof_on";
    static constexpr const char* tip_app_num_limit_param_1 = "tip_app_num_limit_param_1";
    static constexpr const char* tip_app_running_param_1 = "tip_app_running_param_1";
    static constexpr const char* panel_close_all_ask = "panel_close_all_ask";
    static constexpr const char* panel_close_all_confirm = "panel_close_all_confirm";
    static constexpr const char* panel_close_all_cancel = "panel_close_all_cancel";
    static constexpr const char* statusbar_dateformat = "statusbar_dateformat";
    static constexpr const char* icon_group_default_name = "icon_group_default_name";
    static constexpr const char* icon_bundle_default_name = "icon_bundle_default_name";
    static constexpr const char* dialog_message_low_battery_title = "dialog_message_low_battery_title";
    static constexpr const char* dialog_message_low_battery_message = "dialog_message_low_battery_message";
    static constexpr const char* dialog_message_phone_hot_title = "dialog_message_phone_hot_title";
    static constexpr const char* dialog_message_phone_hot_message = "dialog_message_phone_hot_message";
    static constexpr const char* dialog_temper_getting_higher = "dialog_temper_getting_higher";
    static constexpr const char* dialog_temper_too_high = "dialog_temper_too_high";
    static constexpr const char* dialog_temper_level1 = "dialog_temper_level1";
    static constexpr const char* dialog_temper_level2 = "dialog_temper_level2";
    static constexpr const char* dialog_temper_level3 = "dialog_temper_level3";
    static constexpr const char* tip_tracking_switch = "tip_tracking_switch";
    static constexpr const char* capture_failed_reason_security_policy = "capture_failed_reason_security_policy";
    static constexpr const char* recording_mode_app_security_policy = "recording_mode_app_security_policy";
    static constexpr const char* dialog_rename_group_tip_2 = "dialog_rename_group_tip_2";
    static constexpr const char* dialog_rename_group_tip_3 = "dialog_rename_group_tip_3";
    static constexpr const char* input_keyboard_invalid_char = "input_keyboard_invalid_char";
    static constexpr const char* input_keyboard_begin_tip = "input_keyboard_begin_tip";
    static constexpr const char* input_keyboard_end_tip = "input_keyboard_end_tip";
    static constexpr const char* dialog_rename_bundle_tip_2 = "dialog_rename_bundle_tip_2";
    static constexpr const char* dialog_rename_bundle_tip_3 = "dialog_rename_bundle_tip_3";
    static constexpr const char* dialog_message_phone_enter_unfold_state = "dialog_message_phone_enter_unfold_state";
    static constexpr const char* dialog_message_phone_enter_swivel_state = "dialog_message_phone_enter_swivel_state";
    static constexpr const char* dialog_glasses_temper_level2_title = "dialog_glasses_temper_level2_title";
    static constexpr const char* dialog_glasses_temper_level3_title = "dialog_glasses_temper_level3_title";
    static constexpr const char* dialog_laser_lost_title = "dialog_laser_lost_title";
    static constexpr const char* dialog_laser_lost_message = "dialog_laser_lost_message";
    static constexpr const char* dialog_low_battery_fatal_title = "dialog_low_battery_fatal_title";
    static constexpr const char* dialog_low_battery_fatal_messge = "dialog_low_battery_fatal_messge";
    static constexpr const char* dialog_low_battery_warning_title = "dialog_low_battery_warning_title";
    static constexpr const char* dialog_low_battery_warning_message = "dialog_low_battery_warning_message";
    static constexpr const char* dialog_tracking_resuming_title = "dialog_tracking_resuming_title";
    static constexpr const char* dialog_tracking_resuming_message = "dialog_tracking_resuming_message";
    static constexpr const char* dialog_tracking_low_quality_message = "dialog_tracking_low_quality_message";
    static constexpr const char* dialog_tracking_switching_title = "dialog_tracking_switching_title";
    static constexpr const char* dialog_tracking_0dof_stable_setting_entry = "dialog_tracking_0dof_stable_setting_entry";
    static constexpr const char* dialog_app_limit_message_param_1 = "dialog_app_limit_message_param_1";
    static constexpr const char* dialog_entering_third_party_app_tip_param_1 = "dialog_entering_third_party_app_tip_param_1";
    static constexpr const char* dialog_device_not_support_this_mr_app = "dialog_device_not_support_this_mr_app";
    static constexpr const char* dialog_not_support_open_tutorial_in_0dof = "dialog_not_support_open_tutorial_in_0dof";
    static constexpr const char* dialog_appstore_install_complete_message_param_1 = "dialog_appstore_install_complete_message_param_1";
    static constexpr const char* dialog_incoming_call_title = "dialog_incoming_call_title";
    static constexpr const char* dialog_incoming_call_message = "dialog_incoming_call_message";
    static constexpr const char* dialog_other_widgets_location_tip = "dialog_other_widgets_location_tip";
    static constexpr const char* dialog_other_widgets_temporarily_hide_tip = "dialog_other_widgets_temporarily_hide_tip";
    static constexpr const char* dialog_widget_permission_not_allow_network_problem = "dialog_widget_permission_not_allow_network_problem";
    static constexpr const char* dialog_widget_permission_not_allow_only_support_in_us = "dialog_widget_permission_not_allow_only_support_in_us";
    static constexpr const char* theater_mode_button_enter_mode = "theater_mode_button_enter_mode";
    static constexpr const char* theater_mode_button_exit_mode = "theater_mode_button_exit_mode";
    static constexpr const char* theater_mode_button_exchange = "theater_mode_button_exchange";
    static constexpr const char* dialog_not_support_circle_layout_in_0dof = "dialog_not_support_circle_layout_in_0dof";
    static constexpr const char* dialog_not_support_browser_waterfall_in_0dof = "dialog_not_support_browser_waterfall_in_0dof";
    static constexpr const char* dialog_browser_waterfall_exit_warning = "dialog_browser_waterfall_exit_warning";
    static constexpr const char* app_category_webbookmarks = "app_category_webbookmarks";
    static constexpr const char* web_bookmark_button_tip_1 = "web_bookmark_button_tip_1";
    static constexpr const char* web_bookmark_button_tip_2 = "web_bookmark_button_tip_2";
    static constexpr const char* web_button_tip_switch_to_desktop_mode = "web_button_tip_switch_to_desktop_mode";
    static constexpr const char* web_button_tip_switch_to_mobile_mode = "web_button_tip_switch_to_mobile_mode";
    static constexpr const char* web_button_tip_open_tab_in_incognito_mode = "web_button_tip_open_tab_in_incognito_mode";
    static constexpr const char* web_home_page_layout_title_recent = "web_home_page_layout_title_recent";
    static constexpr const char* web_home_page_layout_title_bookmarks = "web_home_page_layout_title_bookmarks";
    static constexpr const char* web_operate_slide_tip = "web_operate_slide_tip";
    static constexpr const char* web_operation_on_phone_tip = "web_operation_on_phone_tip";
    static constexpr const char* web_scan_not_support = "web_scan_not_support";

    // Every key above, in order.
    static constexpr std::array<const char*, 81> All = {
        common_confirm,
        common_cancel,
        tip_follow_on,
        controller_6dof,
        controller_3dof,
        controller_0dof,
        controller_follow_mode_on,
        controller_follow_mode_off,
        tip_tracking_6dof_on,
        tip_tracking_3dof_on,
        tip_tracking_0dof_on,
        tip_app_num_limit_param_1,
        tip_app_running_param_1,
        panel_close_all_ask,
        panel_close_all_confirm,
        panel_close_all_cancel,
        statusbar_dateformat,
        icon_group_default_name,
        icon_bundle_default_name,
        dialog_message_low_battery_title,
        dialog_message_low_battery_message,
        dialog_message_phone_hot_title,
        dialog_message_phone_hot_message,
        dialog_temper_getting_higher,
        dialog_temper_too_high,
        dialog_temper_level1,
        dialog_temper_level2,
        dialog_temper_level3,
        tip_tracking_switch,
        capture_failed_reason_security_policy,
        recording_mode_app_security_policy,
        dialog_rename_group_tip_2,
        dialog_rename_group_tip_3,
        input_keyboard_invalid_char,
        input_keyboard_begin_tip,
        input_keyboard_end_tip,
        dialog_rename_bundle_tip_2,
        dialog_rename_bundle_tip_3,
        dialog_message_phone_enter_unfold_state,
        dialog_message_phone_enter_swivel_state,
        dialog_glasses_temper_level2_title,
        dialog_glasses_temper_level3_title,
        dialog_laser_lost_title,
        dialog_laser_lost_message,
        dialog_low_battery_fatal_title,
        dialog_low_battery_fatal_messge,
        dialog_low_battery_warning_title,
        dialog_low_battery_warning_message,
        dialog_tracking_resuming_title,
        dialog_tracking_resuming_message,
        dialog_tracking_low_quality_message,
        dialog_tracking_switching_title,
        dialog_tracking_0dof_stable_setting_entry,
        dialog_app_limit_message_param_1,
        dialog_entering_third_party_app_tip_param_1,
        dialog_device_not_support_this_mr_app,
        dialog_not_support_open_tutorial_in_0dof,
        dialog_appstore_install_complete_message_param_1,
        dialog_incoming_call_title,
        dialog_incoming_call_message,
        dialog_other_widgets_location_tip,
        dialog_other_widgets_temporarily_hide_tip,
        dialog_widget_permission_not_allow_network_problem,
        dialog_widget_permission_not_allow_only_support_in_us,
        theater_mode_button_enter_mode,
        theater_mode_button_exit_mode,
        theater_mode_button_exchange,
        dialog_not_support_circle_layout_in_0dof,
        dialog_not_support_browser_waterfall_in_0dof,
        dialog_browser_waterfall_exit_warning,
        app_category_webbookmarks,
        web_bookmark_button_tip_1,
        web_bookmark_button_tip_2,
        web_button_tip_switch_to_desktop_mode,
        web_button_tip_switch_to_mobile_mode,
        web_button_tip_open_tab_in_incognito_mode,
        web_home_page_layout_title_recent,
        web_home_page_layout_title_bookmarks,
        web_operate_slide_tip,
        web_operation_on_phone_tip,
        web_scan_not_support,
    };
};

}  // namespace dirudu
