#pragma once

// A plug-in state document exactly as the build of commit 0025935 saved it,
// before a restore set every switch to exactly its saved value; only line
// breaks between the elements were added. Projects saved by that build must
// keep reading the same. Besides a few trigs it holds "Run" on, HARD SYNC on
// in voice 2, VCF MODE HP in voice 3, LFO SYNC on in voice 4, VCO1 WAVE MTL
// in voice 1, LFO DEST 7 in voice 6, VCO EG SHAPE LOG in voice 7, glue 35 and
// swing 0.2.
inline constexpr const char* kStateSavedByEarlierBuild = R"state(<?xml version="1.0" encoding="UTF-8"?>
<ZANTORIK_KIT_SESSION editorWidth="0"
                      liveState="1 ........ ........"
                      selectedSlot="0"
                      stepListen="1"
                      valueReadout="0"
                      kitName="Earlier Kit"
                      initKit="0"
                      gluePercentRange="100">
  <ZANTORIKKIT>
    <PARAM id="drive" value="0.0"/>
    <PARAM id="e_s1_click_decay" value="0.01500000152736902"/>
    <PARAM id="e_s1_click_level" value="0.0"/>
    <PARAM id="e_s1_click_tune" value="799.9999389648438"/>
    <PARAM id="e_s1_click_vcf_bypass" value="0.0"/>
    <PARAM id="e_s1_envelope_shape" value="0.0"/>
    <PARAM id="e_s1_fm_amount" value="0.0"/>
    <PARAM id="e_s1_gain" value="0.800000011920929"/>
    <PARAM id="e_s1_hard_sync" value="0.0"/>
    <PARAM id="e_s1_lfo_amount" value="0.5"/>
    <PARAM id="e_s1_lfo_dest" value="0.0"/>
    <PARAM id="e_s1_lfo_rate" value="1.00000011920929"/>
    <PARAM id="e_s1_lfo_retrig" value="0.0"/>
    <PARAM id="e_s1_lfo_sync" value="0.0"/>
    <PARAM id="e_s1_lfo_wave" value="0.0"/>
    <PARAM id="e_s1_noise_color" value="0.0"/>
    <PARAM id="e_s1_noise_decay" value="0.04101525247097015"/>
    <PARAM id="e_s1_noise_level" value="0.0"/>
    <PARAM id="e_s1_noise_vcf_bypass" value="0.0"/>
    <PARAM id="e_s1_post_drive" value="1.0"/>
    <PARAM id="e_s1_pre_drive" value="1.0"/>
    <PARAM id="e_s1_retrig_pulses" value="1.0"/>
    <PARAM id="e_s1_vca_decay" value="0.04335182160139084"/>
    <PARAM id="e_s1_vca_eg_amount" value="0.0"/>
    <PARAM id="e_s1_vcf_cutoff" value="5515.4482421875"/>
    <PARAM id="e_s1_vcf_decay" value="0.3000000417232513"/>
    <PARAM id="e_s1_vcf_eg_amount" value="0.0"/>
    <PARAM id="e_s1_vcf_mode" value="0.0"/>
    <PARAM id="e_s1_vcf_noise_mod" value="0.0"/>
    <PARAM id="e_s1_vcf_resonance" value="0.0"/>
    <PARAM id="e_s1_vco1_decay" value="0.300000011920929"/>
    <PARAM id="e_s1_vco1_freq" value="75.85000610351562"/>
    <PARAM id="e_s1_vco1_level" value="0.6000000238418579"/>
    <PARAM id="e_s1_vco1_pitch_eg" value="0.0"/>
    <PARAM id="e_s1_vco1_wave" value="2.0"/>
    <PARAM id="e_s1_vco2_decay" value="0.300000011920929"/>
    <PARAM id="e_s1_vco2_freq" value="329.9999389648438"/>
    <PARAM id="e_s1_vco2_level" value="0.0"/>
    <PARAM id="e_s1_vco2_pitch_eg" value="0.0"/>
    <PARAM id="e_s1_vco2_wave" value="0.0"/>
    <PARAM id="e_s1_vco_eg_shape" value="1.0"/>
    <PARAM id="e_s2_click_decay" value="0.01500000152736902"/>
    <PARAM id="e_s2_click_level" value="0.0"/>
    <PARAM id="e_s2_click_tune" value="799.9999389648438"/>
    <PARAM id="e_s2_click_vcf_bypass" value="0.0"/>
    <PARAM id="e_s2_envelope_shape" value="0.0"/>
    <PARAM id="e_s2_fm_amount" value="0.0"/>
    <PARAM id="e_s2_gain" value="0.800000011920929"/>
    <PARAM id="e_s2_hard_sync" value="1.0"/>
    <PARAM id="e_s2_lfo_amount" value="0.5"/>
    <PARAM id="e_s2_lfo_dest" value="0.0"/>
    <PARAM id="e_s2_lfo_rate" value="1.00000011920929"/>
    <PARAM id="e_s2_lfo_retrig" value="0.0"/>
    <PARAM id="e_s2_lfo_sync" value="0.0"/>
    <PARAM id="e_s2_lfo_wave" value="0.0"/>
    <PARAM id="e_s2_noise_color" value="0.0"/>
    <PARAM id="e_s2_noise_decay" value="0.04101525247097015"/>
    <PARAM id="e_s2_noise_level" value="0.0"/>
    <PARAM id="e_s2_noise_vcf_bypass" value="0.0"/>
    <PARAM id="e_s2_post_drive" value="1.0"/>
    <PARAM id="e_s2_pre_drive" value="1.0"/>
    <PARAM id="e_s2_retrig_pulses" value="1.0"/>
    <PARAM id="e_s2_vca_decay" value="0.04335182160139084"/>
    <PARAM id="e_s2_vca_eg_amount" value="0.0"/>
    <PARAM id="e_s2_vcf_cutoff" value="5515.4482421875"/>
    <PARAM id="e_s2_vcf_decay" value="0.3000000417232513"/>
    <PARAM id="e_s2_vcf_eg_amount" value="0.0"/>
    <PARAM id="e_s2_vcf_mode" value="0.0"/>
    <PARAM id="e_s2_vcf_noise_mod" value="0.0"/>
    <PARAM id="e_s2_vcf_resonance" value="0.0"/>
    <PARAM id="e_s2_vco1_decay" value="0.300000011920929"/>
    <PARAM id="e_s2_vco1_freq" value="75.85000610351562"/>
    <PARAM id="e_s2_vco1_level" value="0.0"/>
    <PARAM id="e_s2_vco1_pitch_eg" value="0.0"/>
    <PARAM id="e_s2_vco1_wave" value="0.0"/>
    <PARAM id="e_s2_vco2_decay" value="0.300000011920929"/>
    <PARAM id="e_s2_vco2_freq" value="329.9999389648438"/>
    <PARAM id="e_s2_vco2_level" value="0.0"/>
    <PARAM id="e_s2_vco2_pitch_eg" value="0.0"/>
    <PARAM id="e_s2_vco2_wave" value="0.0"/>
    <PARAM id="e_s2_vco_eg_shape" value="1.0"/>
    <PARAM id="e_s3_click_decay" value="0.01500000152736902"/>
    <PARAM id="e_s3_click_level" value="0.0"/>
    <PARAM id="e_s3_click_tune" value="799.9999389648438"/>
    <PARAM id="e_s3_click_vcf_bypass" value="0.0"/>
    <PARAM id="e_s3_envelope_shape" value="0.0"/>
    <PARAM id="e_s3_fm_amount" value="0.0"/>
    <PARAM id="e_s3_gain" value="0.800000011920929"/>
    <PARAM id="e_s3_hard_sync" value="0.0"/>
    <PARAM id="e_s3_lfo_amount" value="0.5"/>
    <PARAM id="e_s3_lfo_dest" value="0.0"/>
    <PARAM id="e_s3_lfo_rate" value="1.00000011920929"/>
    <PARAM id="e_s3_lfo_retrig" value="0.0"/>
    <PARAM id="e_s3_lfo_sync" value="0.0"/>
    <PARAM id="e_s3_lfo_wave" value="0.0"/>
    <PARAM id="e_s3_noise_color" value="0.0"/>
    <PARAM id="e_s3_noise_decay" value="0.04101525247097015"/>
    <PARAM id="e_s3_noise_level" value="0.0"/>
    <PARAM id="e_s3_noise_vcf_bypass" value="0.0"/>
    <PARAM id="e_s3_post_drive" value="1.0"/>
    <PARAM id="e_s3_pre_drive" value="1.0"/>
    <PARAM id="e_s3_retrig_pulses" value="1.0"/>
    <PARAM id="e_s3_vca_decay" value="0.04335182160139084"/>
    <PARAM id="e_s3_vca_eg_amount" value="0.0"/>
    <PARAM id="e_s3_vcf_cutoff" value="5515.4482421875"/>
    <PARAM id="e_s3_vcf_decay" value="0.3000000417232513"/>
    <PARAM id="e_s3_vcf_eg_amount" value="0.0"/>
    <PARAM id="e_s3_vcf_mode" value="1.0"/>
    <PARAM id="e_s3_vcf_noise_mod" value="0.0"/>
    <PARAM id="e_s3_vcf_resonance" value="0.0"/>
    <PARAM id="e_s3_vco1_decay" value="0.300000011920929"/>
    <PARAM id="e_s3_vco1_freq" value="75.85000610351562"/>
    <PARAM id="e_s3_vco1_level" value="0.0"/>
    <PARAM id="e_s3_vco1_pitch_eg" value="0.0"/>
    <PARAM id="e_s3_vco1_wave" value="0.0"/>
    <PARAM id="e_s3_vco2_decay" value="0.300000011920929"/>
    <PARAM id="e_s3_vco2_freq" value="329.9999389648438"/>
    <PARAM id="e_s3_vco2_level" value="0.0"/>
    <PARAM id="e_s3_vco2_pitch_eg" value="0.0"/>
    <PARAM id="e_s3_vco2_wave" value="0.0"/>
    <PARAM id="e_s3_vco_eg_shape" value="1.0"/>
    <PARAM id="e_s4_click_decay" value="0.01500000152736902"/>
    <PARAM id="e_s4_click_level" value="0.0"/>
    <PARAM id="e_s4_click_tune" value="799.9999389648438"/>
    <PARAM id="e_s4_click_vcf_bypass" value="0.0"/>
    <PARAM id="e_s4_envelope_shape" value="0.0"/>
    <PARAM id="e_s4_fm_amount" value="0.0"/>
    <PARAM id="e_s4_gain" value="0.800000011920929"/>
    <PARAM id="e_s4_hard_sync" value="0.0"/>
    <PARAM id="e_s4_lfo_amount" value="0.5"/>
    <PARAM id="e_s4_lfo_dest" value="0.0"/>
    <PARAM id="e_s4_lfo_rate" value="1.00000011920929"/>
    <PARAM id="e_s4_lfo_retrig" value="0.0"/>
    <PARAM id="e_s4_lfo_sync" value="1.0"/>
    <PARAM id="e_s4_lfo_wave" value="0.0"/>
    <PARAM id="e_s4_noise_color" value="0.0"/>
    <PARAM id="e_s4_noise_decay" value="0.04101525247097015"/>
    <PARAM id="e_s4_noise_level" value="0.0"/>
    <PARAM id="e_s4_noise_vcf_bypass" value="0.0"/>
    <PARAM id="e_s4_post_drive" value="1.0"/>
    <PARAM id="e_s4_pre_drive" value="1.0"/>
    <PARAM id="e_s4_retrig_pulses" value="1.0"/>
    <PARAM id="e_s4_vca_decay" value="0.04335182160139084"/>
    <PARAM id="e_s4_vca_eg_amount" value="0.0"/>
    <PARAM id="e_s4_vcf_cutoff" value="5515.4482421875"/>
    <PARAM id="e_s4_vcf_decay" value="0.3000000417232513"/>
    <PARAM id="e_s4_vcf_eg_amount" value="0.0"/>
    <PARAM id="e_s4_vcf_mode" value="0.0"/>
    <PARAM id="e_s4_vcf_noise_mod" value="0.0"/>
    <PARAM id="e_s4_vcf_resonance" value="0.0"/>
    <PARAM id="e_s4_vco1_decay" value="0.300000011920929"/>
    <PARAM id="e_s4_vco1_freq" value="75.85000610351562"/>
    <PARAM id="e_s4_vco1_level" value="0.0"/>
    <PARAM id="e_s4_vco1_pitch_eg" value="0.0"/>
    <PARAM id="e_s4_vco1_wave" value="0.0"/>
    <PARAM id="e_s4_vco2_decay" value="0.300000011920929"/>
    <PARAM id="e_s4_vco2_freq" value="329.9999389648438"/>
    <PARAM id="e_s4_vco2_level" value="0.0"/>
    <PARAM id="e_s4_vco2_pitch_eg" value="0.0"/>
    <PARAM id="e_s4_vco2_wave" value="0.0"/>
    <PARAM id="e_s4_vco_eg_shape" value="1.0"/>
    <PARAM id="e_s5_click_decay" value="0.01500000152736902"/>
    <PARAM id="e_s5_click_level" value="0.0"/>
    <PARAM id="e_s5_click_tune" value="799.9999389648438"/>
    <PARAM id="e_s5_click_vcf_bypass" value="0.0"/>
    <PARAM id="e_s5_envelope_shape" value="0.0"/>
    <PARAM id="e_s5_fm_amount" value="0.0"/>
    <PARAM id="e_s5_gain" value="0.800000011920929"/>
    <PARAM id="e_s5_hard_sync" value="0.0"/>
    <PARAM id="e_s5_lfo_amount" value="0.5"/>
    <PARAM id="e_s5_lfo_dest" value="0.0"/>
    <PARAM id="e_s5_lfo_rate" value="1.00000011920929"/>
    <PARAM id="e_s5_lfo_retrig" value="0.0"/>
    <PARAM id="e_s5_lfo_sync" value="0.0"/>
    <PARAM id="e_s5_lfo_wave" value="0.0"/>
    <PARAM id="e_s5_noise_color" value="0.0"/>
    <PARAM id="e_s5_noise_decay" value="0.04101525247097015"/>
    <PARAM id="e_s5_noise_level" value="0.0"/>
    <PARAM id="e_s5_noise_vcf_bypass" value="0.0"/>
    <PARAM id="e_s5_post_drive" value="1.0"/>
    <PARAM id="e_s5_pre_drive" value="1.0"/>
    <PARAM id="e_s5_retrig_pulses" value="1.0"/>
    <PARAM id="e_s5_vca_decay" value="0.04335182160139084"/>
    <PARAM id="e_s5_vca_eg_amount" value="0.0"/>
    <PARAM id="e_s5_vcf_cutoff" value="5515.4482421875"/>
    <PARAM id="e_s5_vcf_decay" value="0.3000000417232513"/>
    <PARAM id="e_s5_vcf_eg_amount" value="0.0"/>
    <PARAM id="e_s5_vcf_mode" value="0.0"/>
    <PARAM id="e_s5_vcf_noise_mod" value="0.0"/>
    <PARAM id="e_s5_vcf_resonance" value="0.0"/>
    <PARAM id="e_s5_vco1_decay" value="0.300000011920929"/>
    <PARAM id="e_s5_vco1_freq" value="75.85000610351562"/>
    <PARAM id="e_s5_vco1_level" value="0.0"/>
    <PARAM id="e_s5_vco1_pitch_eg" value="0.0"/>
    <PARAM id="e_s5_vco1_wave" value="0.0"/>
    <PARAM id="e_s5_vco2_decay" value="0.300000011920929"/>
    <PARAM id="e_s5_vco2_freq" value="329.9999389648438"/>
    <PARAM id="e_s5_vco2_level" value="0.0"/>
    <PARAM id="e_s5_vco2_pitch_eg" value="0.0"/>
    <PARAM id="e_s5_vco2_wave" value="0.0"/>
    <PARAM id="e_s5_vco_eg_shape" value="1.0"/>
    <PARAM id="e_s6_click_decay" value="0.01500000152736902"/>
    <PARAM id="e_s6_click_level" value="0.0"/>
    <PARAM id="e_s6_click_tune" value="799.9999389648438"/>
    <PARAM id="e_s6_click_vcf_bypass" value="0.0"/>
    <PARAM id="e_s6_envelope_shape" value="0.0"/>
    <PARAM id="e_s6_fm_amount" value="0.0"/>
    <PARAM id="e_s6_gain" value="0.800000011920929"/>
    <PARAM id="e_s6_hard_sync" value="0.0"/>
    <PARAM id="e_s6_lfo_amount" value="0.5"/>
    <PARAM id="e_s6_lfo_dest" value="7.0"/>
    <PARAM id="e_s6_lfo_rate" value="1.00000011920929"/>
    <PARAM id="e_s6_lfo_retrig" value="0.0"/>
    <PARAM id="e_s6_lfo_sync" value="0.0"/>
    <PARAM id="e_s6_lfo_wave" value="0.0"/>
    <PARAM id="e_s6_noise_color" value="0.0"/>
    <PARAM id="e_s6_noise_decay" value="0.04101525247097015"/>
    <PARAM id="e_s6_noise_level" value="0.0"/>
    <PARAM id="e_s6_noise_vcf_bypass" value="0.0"/>
    <PARAM id="e_s6_post_drive" value="1.0"/>
    <PARAM id="e_s6_pre_drive" value="1.0"/>
    <PARAM id="e_s6_retrig_pulses" value="1.0"/>
    <PARAM id="e_s6_vca_decay" value="0.04335182160139084"/>
    <PARAM id="e_s6_vca_eg_amount" value="0.0"/>
    <PARAM id="e_s6_vcf_cutoff" value="5515.4482421875"/>
    <PARAM id="e_s6_vcf_decay" value="0.3000000417232513"/>
    <PARAM id="e_s6_vcf_eg_amount" value="0.0"/>
    <PARAM id="e_s6_vcf_mode" value="0.0"/>
    <PARAM id="e_s6_vcf_noise_mod" value="0.0"/>
    <PARAM id="e_s6_vcf_resonance" value="0.0"/>
    <PARAM id="e_s6_vco1_decay" value="0.300000011920929"/>
    <PARAM id="e_s6_vco1_freq" value="75.85000610351562"/>
    <PARAM id="e_s6_vco1_level" value="0.0"/>
    <PARAM id="e_s6_vco1_pitch_eg" value="0.0"/>
    <PARAM id="e_s6_vco1_wave" value="0.0"/>
    <PARAM id="e_s6_vco2_decay" value="0.300000011920929"/>
    <PARAM id="e_s6_vco2_freq" value="329.9999389648438"/>
    <PARAM id="e_s6_vco2_level" value="0.0"/>
    <PARAM id="e_s6_vco2_pitch_eg" value="0.0"/>
    <PARAM id="e_s6_vco2_wave" value="0.0"/>
    <PARAM id="e_s6_vco_eg_shape" value="1.0"/>
    <PARAM id="e_s7_click_decay" value="0.01500000152736902"/>
    <PARAM id="e_s7_click_level" value="0.0"/>
    <PARAM id="e_s7_click_tune" value="799.9999389648438"/>
    <PARAM id="e_s7_click_vcf_bypass" value="0.0"/>
    <PARAM id="e_s7_envelope_shape" value="0.0"/>
    <PARAM id="e_s7_fm_amount" value="0.0"/>
    <PARAM id="e_s7_gain" value="0.800000011920929"/>
    <PARAM id="e_s7_hard_sync" value="0.0"/>
    <PARAM id="e_s7_lfo_amount" value="0.5"/>
    <PARAM id="e_s7_lfo_dest" value="0.0"/>
    <PARAM id="e_s7_lfo_rate" value="1.00000011920929"/>
    <PARAM id="e_s7_lfo_retrig" value="0.0"/>
    <PARAM id="e_s7_lfo_sync" value="0.0"/>
    <PARAM id="e_s7_lfo_wave" value="0.0"/>
    <PARAM id="e_s7_noise_color" value="0.0"/>
    <PARAM id="e_s7_noise_decay" value="0.04101525247097015"/>
    <PARAM id="e_s7_noise_level" value="0.0"/>
    <PARAM id="e_s7_noise_vcf_bypass" value="0.0"/>
    <PARAM id="e_s7_post_drive" value="1.0"/>
    <PARAM id="e_s7_pre_drive" value="1.0"/>
    <PARAM id="e_s7_retrig_pulses" value="1.0"/>
    <PARAM id="e_s7_vca_decay" value="0.04335182160139084"/>
    <PARAM id="e_s7_vca_eg_amount" value="0.0"/>
    <PARAM id="e_s7_vcf_cutoff" value="5515.4482421875"/>
    <PARAM id="e_s7_vcf_decay" value="0.3000000417232513"/>
    <PARAM id="e_s7_vcf_eg_amount" value="0.0"/>
    <PARAM id="e_s7_vcf_mode" value="0.0"/>
    <PARAM id="e_s7_vcf_noise_mod" value="0.0"/>
    <PARAM id="e_s7_vcf_resonance" value="0.0"/>
    <PARAM id="e_s7_vco1_decay" value="0.300000011920929"/>
    <PARAM id="e_s7_vco1_freq" value="75.85000610351562"/>
    <PARAM id="e_s7_vco1_level" value="0.0"/>
    <PARAM id="e_s7_vco1_pitch_eg" value="0.0"/>
    <PARAM id="e_s7_vco1_wave" value="0.0"/>
    <PARAM id="e_s7_vco2_decay" value="0.300000011920929"/>
    <PARAM id="e_s7_vco2_freq" value="329.9999389648438"/>
    <PARAM id="e_s7_vco2_level" value="0.0"/>
    <PARAM id="e_s7_vco2_pitch_eg" value="0.0"/>
    <PARAM id="e_s7_vco2_wave" value="0.0"/>
    <PARAM id="e_s7_vco_eg_shape" value="2.0"/>
    <PARAM id="e_s8_click_decay" value="0.01500000152736902"/>
    <PARAM id="e_s8_click_level" value="0.0"/>
    <PARAM id="e_s8_click_tune" value="799.9999389648438"/>
    <PARAM id="e_s8_click_vcf_bypass" value="0.0"/>
    <PARAM id="e_s8_envelope_shape" value="0.0"/>
    <PARAM id="e_s8_fm_amount" value="0.0"/>
    <PARAM id="e_s8_gain" value="0.800000011920929"/>
    <PARAM id="e_s8_hard_sync" value="0.0"/>
    <PARAM id="e_s8_lfo_amount" value="0.5"/>
    <PARAM id="e_s8_lfo_dest" value="0.0"/>
    <PARAM id="e_s8_lfo_rate" value="1.00000011920929"/>
    <PARAM id="e_s8_lfo_retrig" value="0.0"/>
    <PARAM id="e_s8_lfo_sync" value="0.0"/>
    <PARAM id="e_s8_lfo_wave" value="0.0"/>
    <PARAM id="e_s8_noise_color" value="0.0"/>
    <PARAM id="e_s8_noise_decay" value="0.04101525247097015"/>
    <PARAM id="e_s8_noise_level" value="0.0"/>
    <PARAM id="e_s8_noise_vcf_bypass" value="0.0"/>
    <PARAM id="e_s8_post_drive" value="1.0"/>
    <PARAM id="e_s8_pre_drive" value="1.0"/>
    <PARAM id="e_s8_retrig_pulses" value="1.0"/>
    <PARAM id="e_s8_vca_decay" value="0.04335182160139084"/>
    <PARAM id="e_s8_vca_eg_amount" value="0.0"/>
    <PARAM id="e_s8_vcf_cutoff" value="5515.4482421875"/>
    <PARAM id="e_s8_vcf_decay" value="0.3000000417232513"/>
    <PARAM id="e_s8_vcf_eg_amount" value="0.0"/>
    <PARAM id="e_s8_vcf_mode" value="0.0"/>
    <PARAM id="e_s8_vcf_noise_mod" value="0.0"/>
    <PARAM id="e_s8_vcf_resonance" value="0.0"/>
    <PARAM id="e_s8_vco1_decay" value="0.300000011920929"/>
    <PARAM id="e_s8_vco1_freq" value="75.85000610351562"/>
    <PARAM id="e_s8_vco1_level" value="0.0"/>
    <PARAM id="e_s8_vco1_pitch_eg" value="0.0"/>
    <PARAM id="e_s8_vco1_wave" value="0.0"/>
    <PARAM id="e_s8_vco2_decay" value="0.300000011920929"/>
    <PARAM id="e_s8_vco2_freq" value="329.9999389648438"/>
    <PARAM id="e_s8_vco2_level" value="0.0"/>
    <PARAM id="e_s8_vco2_pitch_eg" value="0.0"/>
    <PARAM id="e_s8_vco2_wave" value="0.0"/>
    <PARAM id="e_s8_vco_eg_shape" value="1.0"/>
    <PARAM id="glue" value="35.0"/>
    <PARAM id="m_s1_0" value="0.5"/>
    <PARAM id="m_s1_1" value="0.5"/>
    <PARAM id="m_s1_2" value="0.8500000238418579"/>
    <PARAM id="m_s2_0" value="0.5"/>
    <PARAM id="m_s2_1" value="0.5"/>
    <PARAM id="m_s2_2" value="0.75"/>
    <PARAM id="m_s3_0" value="0.5"/>
    <PARAM id="m_s3_1" value="0.5"/>
    <PARAM id="m_s3_2" value="0.800000011920929"/>
    <PARAM id="m_s4_0" value="0.5"/>
    <PARAM id="m_s4_1" value="0.5"/>
    <PARAM id="m_s4_2" value="0.800000011920929"/>
    <PARAM id="m_s5_0" value="0.5"/>
    <PARAM id="m_s5_1" value="0.5"/>
    <PARAM id="m_s5_2" value="0.699999988079071"/>
    <PARAM id="m_s6_0" value="0.5"/>
    <PARAM id="m_s6_1" value="0.5"/>
    <PARAM id="m_s6_2" value="0.699999988079071"/>
    <PARAM id="m_s7_0" value="0.5"/>
    <PARAM id="m_s7_1" value="0.5"/>
    <PARAM id="m_s7_2" value="0.7799999713897705"/>
    <PARAM id="m_s8_0" value="0.5"/>
    <PARAM id="m_s8_1" value="0.5"/>
    <PARAM id="m_s8_2" value="0.7799999713897705"/>
    <PARAM id="output" value="0.699999988079071"/>
    <PARAM id="run" value="1.0"/>
    <PARAM id="session" value="0.0"/>
    <PARAM id="swing" value="0.2000000029802322"/>
    <PARAM id="vol_s1" value="1.0"/>
    <PARAM id="vol_s2" value="1.0"/>
    <PARAM id="vol_s3" value="0.800000011920929"/>
    <PARAM id="vol_s4" value="1.0"/>
    <PARAM id="vol_s5" value="1.0"/>
    <PARAM id="vol_s6" value="1.0"/>
    <PARAM id="vol_s7" value="1.0"/>
    <PARAM id="vol_s8" value="1.0"/>
  </ZANTORIKKIT>
  <KIT>ZANTORIK-KIT-STATE 16
PATTERN 0
SEL -1 -1
MODE 0
CHAINON 0
CHAIN
ROUTE 0 0 0 0 0 0 0 0
CLAMP 0 0 0 0 0 0 0 0
VOL 1 1 0.8 1 1 1 1 1
MIX 0 0
MIX 1 0
MIX 2 0
MIX 3 0
MIX 4 0
MIX 5 0
MIX 6 0
MIX 7 0
DEF 0 0.5 0.5 0.85
DEF 1 0.5 0.5 0.75
DEF 2 0.5 0.5 0.8
DEF 3 0.5 0.5 0.8
DEF 4 0.5 0.5 0.7
DEF 5 0.5 0.5 0.7
DEF 6 0.5 0.5 0.78
DEF 7 0.5 0.5 0.78
PRESET 0 Init
PRESET 1 Empty
PRESET 2 Empty
PRESET 3 Empty
PRESET 4 Empty
PRESET 5 Empty
PRESET 6 Empty
PRESET 7 Empty
PATCH 0 0.3 0.3 0.0433518 0.3 75.85 330 0.6 0 2 0 0 0 1 0 0 0 0 0.0410152 0 800 0.015 0 0 5515.45 0 0 0 0.5 0 0 0 0.84 1 1 1 0 0 0.5 0 0 1 0.01325 0.78 0.8
PATCH 1 0.3 0.3 0.0433518 0.3 75.85 330 0 0 0 0 0 0 1 0 1 0 0 0.0410152 0 800 0.015 0 0 5515.45 0 0 0 0.5 0 0 0 0.84 1 1 1 0 0 0.5 0 0 1 0.01325 0.78 0.8
PATCH 2 0.3 0.3 0.0433518 0.3 75.85 330 0 0 0 0 0 0 1 0 0 0 0 0.0410152 0 800 0.015 0 0 5515.45 0 1 0 0.5 0 0 0 0.84 1 1 1 0 0 0.5 0 0 1 0.01325 0.78 0.8
PATCH 3 0.3 0.3 0.0433518 0.3 75.85 330 0 0 0 0 0 0 1 0 0 0 0 0.0410152 0 800 0.015 0 0 5515.45 0 0 0 0.5 0 0 0 0.84 1 1 1 0 0 0.5 1 0 1 0.01325 0.78 0.8
PATCH 4 0.3 0.3 0.0433518 0.3 75.85 330 0 0 0 0 0 0 1 0 0 0 0 0.0410152 0 800 0.015 0 0 5515.45 0 0 0 0.5 0 0 0 0.84 1 1 1 0 0 0.5 0 0 1 0.01325 0.78 0.8
PATCH 5 0.3 0.3 0.0433518 0.3 75.85 330 0 0 0 0 0 0 1 0 0 0 0 0.0410152 0 800 0.015 0 0 5515.45 0 0 0 0.5 0 0 0 0.84 1 1 1 0 7 0.5 0 0 1 0.01325 0.78 0.8
PATCH 6 0.3 0.3 0.0433518 0.3 75.85 330 0 0 0 0 0 0 2 0 0 0 0 0.0410152 0 800 0.015 0 0 5515.45 0 0 0 0.5 0 0 0 0.84 1 1 1 0 0 0.5 0 0 1 0.01325 0.78 0.8
PATCH 7 0.3 0.3 0.0433518 0.3 75.85 330 0 0 0 0 0 0 1 0 0 0 0 0.0410152 0 800 0.015 0 0 5515.45 0 0 0 0.5 0 0 0 0.84 1 1 1 0 0 0.5 0 0 1 0.01325 0.78 0.8
SRC 0 0 1 4381684851546168541
SRC 1 0 1 10311283853401821826
SRC 2 0 1 6880941595387765850
SRC 3 0 1 6880941595387765850
SRC 4 0 0 6880927301736599107
SRC 5 0 1 6880927301736599107
SRC 6 0 1 10311289350959962881
SRC 7 0 0 10311289350959962881
TRIG 0 0 x.......x.......
TRIG 0 1 ....x.......x...
TRIG 0 2 ................
TRIG 0 3 ................
TRIG 0 4 ................
TRIG 0 5 ................
TRIG 0 6 ................
TRIG 0 7 ................
LEN 0 16 16 16 16 16 16 16 16
TRIG 1 0 ................
TRIG 1 1 ................
TRIG 1 2 ................
TRIG 1 3 ................
TRIG 1 4 ................
TRIG 1 5 ................
TRIG 1 6 ................
TRIG 1 7 ................
LEN 1 16 16 16 16 16 16 16 16
TRIG 2 0 ................
TRIG 2 1 ................
TRIG 2 2 ................
TRIG 2 3 ................
TRIG 2 4 ................
TRIG 2 5 ................
TRIG 2 6 ................
TRIG 2 7 ................
LEN 2 16 16 16 16 16 16 16 16
TRIG 3 0 ................
TRIG 3 1 ................
TRIG 3 2 ................
TRIG 3 3 ................
TRIG 3 4 ................
TRIG 3 5 ................
TRIG 3 6 ................
TRIG 3 7 ................
LEN 3 16 16 16 16 16 16 16 16
TRIG 4 0 ................
TRIG 4 1 ................
TRIG 4 2 ................
TRIG 4 3 ................
TRIG 4 4 ................
TRIG 4 5 ................
TRIG 4 6 ................
TRIG 4 7 ................
LEN 4 16 16 16 16 16 16 16 16
TRIG 5 0 ................
TRIG 5 1 ................
TRIG 5 2 ................
TRIG 5 3 ................
TRIG 5 4 ................
TRIG 5 5 ................
TRIG 5 6 ................
TRIG 5 7 ................
LEN 5 16 16 16 16 16 16 16 16
TRIG 6 0 ................
TRIG 6 1 ................
TRIG 6 2 ................
TRIG 6 3 ................
TRIG 6 4 ................
TRIG 6 5 ................
TRIG 6 6 ................
TRIG 6 7 ................
LEN 6 16 16 16 16 16 16 16 16
TRIG 7 0 ................
TRIG 7 1 ................
TRIG 7 2 ................
TRIG 7 3 ................
TRIG 7 4 ................
TRIG 7 5 ................
TRIG 7 6 ................
TRIG 7 7 ................
LEN 7 16 16 16 16 16 16 16 16
</KIT>
</ZANTORIK_KIT_SESSION>)state";
