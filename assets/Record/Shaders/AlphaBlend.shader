{
  "name": "Record/Shaders/AlphaBlend",
  "vertex": "#version 300 es\nlayout(location = 0) in vec3 a_Position;\nlayout(location = 2) in vec2 a_UV;\nuniform mat4 u_MVP;\nout vec2 v_UV;\nvoid main() {\n    v_UV = a_UV;\n    gl_Position = u_MVP * vec4(a_Position, 1.0);\n}\n",
  "fragment": "#version 300 es\nprecision mediump float;\nin vec2 v_UV;\nout vec4 o_Color;\nuniform sampler2D _MainTex;\nuniform sampler2D _BcakGroundTex;\nvoid main() {\n    vec4 virtualContent = texture(_MainTex, v_UV);\n    vec3 background = texture(_BcakGroundTex, v_UV).rgb;\n    o_Color = vec4(mix(background, virtualContent.rgb, virtualContent.a), 1.0);\n}\n",
  "queue": 4000,
  "blend": "opaque",
  "zWrite": false,
  "zTest": 8,
  "cull": 0,
  "textures": [
    "_MainTex",
    "_BcakGroundTex"
  ]
}
